#include "FrameExtents.h"

// Where the display server offers no way to ask ahead, the window's client area is centred.
bool RequestFrameExtents(QWidget& /*window*/,
                         const std::function<void(std::optional<QMargins>)>& /*answered*/)
{
    return false;
}
