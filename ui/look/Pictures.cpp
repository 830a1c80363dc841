#include "Pictures.h"

#include "Drawings.h"

#include <array>

namespace Pictures {
namespace {

using Drawings::Picture;
using Drawings::Rendering;

// The window icon at the sizes the window system is handed, and the main window's button
// pictures at the size they are designed at, as the build rendered them.
#include "PictureRenderings.inc"

template <std::size_t Count>
QIcon IconOf(Picture picture, const std::array<Rendering, Count>& renderings)
{
    return Drawings::Icon(picture, {renderings.begin(), renderings.end()});
}

} // namespace

QIcon ProgramIcon()
{
    return IconOf(Picture::ProgramIcon, ProgramIconRenderings);
}

QIcon AboutPicture()
{
    return IconOf(Picture::About, AboutRenderings);
}

QIcon SetupPicture()
{
    return IconOf(Picture::Setup, SetupRenderings);
}

QIcon ExitPicture()
{
    return IconOf(Picture::Exit, ExitRenderings);
}

QIcon OkPicture()
{
    return Drawings::Icon(Picture::Ok);
}

QIcon CancelPicture()
{
    return Drawings::Icon(Picture::Cancel);
}

} // namespace Pictures
