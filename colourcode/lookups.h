#pragma once

// Translations between a band's colour and its meaning. Every reading of a band goes through
// these: no digit, multiplier or tolerance is kept anywhere else.

#include "tables.h"

#include <string_view>

namespace colourcode {

// The digit whose colour this is; 0 for a colour in no table entry.
int ColourToDigit(Colour colour);

// The tolerance index whose colour this is; 0 (1 %) for a colour in no table entry.
int ColourToTolerance(Colour colour);

// The colour of the multiplier whose suffix is exactly this text (case-sensitive);
// black when no suffix matches.
Colour MultiplierColour(std::string_view suffix);

} // namespace colourcode
