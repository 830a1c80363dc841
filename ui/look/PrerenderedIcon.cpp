/*
 * Turns a compiled-in table of premultiplied pixels into a pixmap, which needs a running
 * QGuiApplication.
 */
#include "PrerenderedIcon.h"

#include "Pictures.h"

#include <array>
#include <cstddef>

#include <QImage>

namespace {

constexpr std::size_t PixelCount =
    std::size_t{Pictures::ProgramIconSize} * Pictures::ProgramIconSize;

const std::array<QRgb, PixelCount> Pixels = {
#include "ProgramIconPixels.inc"
};

} // namespace

QPixmap PrerenderedProgramIcon()
{
    // The image borrows the static array; 32 four-byte pixels make 128-byte rows, meeting QImage's
    // 32-bit row alignment without padding.
    const QImage image(reinterpret_cast<const uchar*>(Pixels.data()), Pictures::ProgramIconSize,
                       Pictures::ProgramIconSize, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}
