#pragma once

// What the colour-code rules should produce, worked out here from tables of its own, so that
// no test checks the library's results against the library's own code. The one oracle of the
// rules: the fuzzer asks it after every action, and so does the model test of the windows.

#include "resistorcontrols.h"
#include "tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace expected {

using Bands = std::array<colourcode::Colour, 4>;

inline constexpr int FourBands = 4;
inline constexpr int FiveBands = 5;
// As many items as the colour and the tolerance dialogs offer.
inline constexpr int DigitCount = 10;
inline constexpr int ToleranceCount = 4;

// The digit (or multiplier index) this colour stands for; none for a colour in no entry.
std::optional<int> DigitOf(colourcode::Colour colour);
// The tolerance index this colour stands for; none for a colour in no entry.
std::optional<int> ToleranceOf(colourcode::Colour colour);
// The colour of a digit, 0 to 9, and of a tolerance index, 0 to 3.
colourcode::Colour DigitColour(int digit);
colourcode::Colour ToleranceColour(int tolerance);

// The value text the bands spell, every band being a digit colour.
std::string ValueText(const Bands& bands, int bandCount);
// The caption of a tolerance band that is a tolerance colour.
std::string_view ToleranceCaption(colourcode::Colour toleranceBand);

// The bands once the user's typed text, UTF-8, has been read into them.
Bands BandsAfterTyping(Bands bands, int bandCount, std::string_view typed);

// The warning that refuses a digit, 0 to 9, chosen for a band; none where the band takes it.
std::optional<colourcode::Warning> Refusal(colourcode::Band band, int digit, int bandCount);

} // namespace expected
