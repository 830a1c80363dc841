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
QIcon iconOf(Picture picture, const std::array<Rendering, Count>& renderings)
{
    return Drawings::Icon(picture, {renderings.begin(), renderings.end()});
}

} // namespace

QIcon programIcon()
{
    return iconOf(Picture::ProgramIcon, ProgramIconRenderings);
}

QIcon aboutPicture()
{
    return iconOf(Picture::About, AboutRenderings);
}

QIcon setupPicture()
{
    return iconOf(Picture::Setup, SetupRenderings);
}

QIcon exitPicture()
{
    return iconOf(Picture::Exit, ExitRenderings);
}

QIcon okPicture()
{
    return Drawings::Icon(Picture::Ok);
}

QIcon cancelPicture()
{
    return Drawings::Icon(Picture::Cancel);
}

} // namespace Pictures
