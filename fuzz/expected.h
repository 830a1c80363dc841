#pragma once

// What the colour-code rules should produce, worked out here from the tables alone, so that the
// fuzzer never checks the library's results against the library's own code.

#include "tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace expected {

using Bands = std::array<colourcode::Colour, 4>;

// The digit (or multiplier index) this colour stands for; none for a colour in no entry.
std::optional<int> DigitOf(colourcode::Colour colour);
// The tolerance index this colour stands for; none for a colour in no entry.
std::optional<int> ToleranceOf(colourcode::Colour colour);

// The value text the bands spell, every band being a digit colour.
std::string ValueText(const Bands& bands, int bandCount);
// The caption of a tolerance band that is a tolerance colour.
std::string_view ToleranceCaption(colourcode::Colour toleranceBand);

// The bands once the user's typed text has been read into them.
Bands BandsAfterTyping(Bands bands, int bandCount, std::string_view typed);

} // namespace expected
