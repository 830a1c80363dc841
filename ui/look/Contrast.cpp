#include "Contrast.h"

#include "LinearLight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFont>
#include <QFontInfo>
#include <QRgba64>

namespace {

// The colours the windows are drawn in have 8-bit channels, whose linear light is looked up: so
// the program starts without calling the maths library's power function, whose code would add
// about a quarter of a megabyte to its memory.
const std::array<double, EightBitLevels> LinearLevels = {
#include "LinearLevels.inc"
};

double Linear(quint16 channel)
{
    if (channel % EightBitLevelStep == 0) {
        return LinearLevels.at(channel / EightBitLevelStep);
    }
    return LinearLight(channel / FullChannel);
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int one, int other) {
        return static_cast<int>(std::lround(one + (other - one) * share));
    };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

} // namespace

double MinimumTextContrast(const QFont& font)
{
    constexpr int LargePixelSize = 24;
    constexpr int LargeBoldPixelSize = 19;
    // The windows set their fonts in pixels; only a size in points needs the font resolved.
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const bool large = pixelSize >= LargePixelSize ||
                       (font.weight() >= QFont::Bold && pixelSize >= LargeBoldPixelSize);
    return large ? LargeTextContrast : TextContrast;
}

double RelativeLuminance(const QColor& colour)
{
    const QRgba64 rgb = colour.rgba64();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double oneLuminance = RelativeLuminance(one);
    const double otherLuminance = RelativeLuminance(other);
    const double darker = std::min(oneLuminance, otherLuminance);
    const double lighter = std::max(oneLuminance, otherLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

bool IsDark(const QColor& background)
{
    // Where white and black stand out equally: luminance 0.179.
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor Legible(const QColor& wanted, const QColor& background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum) {
        return wanted;
    }
    const QColor target = IsDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    // Contrast grows steadily along the mix, so halving finds the least mix that suffices.
    double tooLittle = 0;
    double enough = 1;
    for (int step = 0; step < 16; ++step) {
        const double share = (tooLittle + enough) / 2;
        if (ContrastRatio(Mixed(wanted, target, share), background) >= minimum) {
            enough = share;
        } else {
            tooLittle = share;
        }
    }
    QColor legible = Mixed(wanted, target, enough);
    legible.setAlpha(wanted.alpha());
    return legible;
}
