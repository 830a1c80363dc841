#pragma once

// The constant tables of the resistor colour code.

#include <array>
#include <cstdint>
#include <string_view>

namespace colourcode {

// A colour as 0x00BBGGRR: red in the lowest byte, then green, then blue, top byte zero.
// Colours are always compared in all 32 bits.
using Colour = std::uint32_t;

inline constexpr Colour Black = 0x000000;
inline constexpr Colour Brown = 0x004080;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Orange = 0x0080FF;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Violet = 0x800080;
inline constexpr Colour Grey = 0x808080;
inline constexpr Colour White = 0xFFFFFF;
// Gold is drawn as pure yellow; silver is a light grey, lighter than the usual 0xC0C0C0.
inline constexpr Colour Gold = Yellow;
inline constexpr Colour Silver = 0xECECEC;

// Indexed by digit; the multiplier band uses the same colours, index n meaning ten to the n.
inline constexpr std::array<Colour, 10> DigitColours = {Black, Brown, Red,    Orange, Yellow,
                                                        Green, Blue,  Violet, Grey,   White};

// In step with ToleranceTexts.
inline constexpr std::array<Colour, 4> ToleranceColours = {Brown, Red, Gold, Silver};

// What the value text carries after its digits for a multiplier band of each index.
inline constexpr std::array<std::string_view, 10> MultiplierSuffixes = {
    "", "0", "00", "K", "0K", "00K", "M", "0M", "00M", "LOADS"};

// The tolerance in per cent, without the sign.
inline constexpr std::array<std::string_view, 4> ToleranceTexts = {"1", "2", "5", "10"};

} // namespace colourcode
