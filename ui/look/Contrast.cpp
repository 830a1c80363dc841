#include "Contrast.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontInfo>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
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
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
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
