#pragma once

// The program's pictures as vector drawings behind an icon engine, so that they stay sharp at
// any size and on any screen scale; a disabled control shows them greyed out. The pictures for
// buttons lift their dark parts on a dark button face, so they never fade into it.

#include <vector>

#include <QIcon>
#include <QImage>

namespace Drawings {

enum class Picture { ProgramIcon, About, Setup, Exit, Ok, Cancel };

// A picture rendered while the program was built, side x side pixels. A picture has few colours,
// so each pixel is kept as the index of its colour (premultiplied ARGB), row by row.
struct Rendering {
    int side;
    const QRgb* colours;
    const quint8* pixels;
};

// The picture as an icon. Asked for a pixmap at the side of one of the renderings, in the
// normal look and in the picture's own colours, it hands over that rendering instead of drawing.
QIcon Icon(Picture picture, std::vector<Rendering> renderings = {});

// The picture in its own colours at side x side pixels, drawn as the icon draws its pixmaps.
QImage Rendered(Picture picture, int side);

} // namespace Drawings
