#pragma once

// The linear light of an sRGB channel, from 0 to 1, as the Web Content Accessibility Guidelines
// define it. The contrast measure and the tool that tabulates it for 8-bit channels share it, so
// that the two agree to the bit.

#include <cmath>

inline double LinearLight(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// QColor keeps a channel in 16 bits, and an 8-bit level L as L * EightBitLevelStep.
inline constexpr int EightBitLevels = 256;
inline constexpr int EightBitLevelStep = 257;
inline constexpr double FullChannel = 65535.0;
