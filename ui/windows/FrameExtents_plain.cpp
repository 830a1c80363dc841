#include "FrameExtents.h"

// Where the display server offers no way to ask ahead, the window's client area is centred.
std::optional<QMargins> RequestFrameExtents(QWidget& /*window*/)
{
    return std::nullopt;
}
