// Windows works out a window's frame from the window's own style as soon as the window is
// created, with no window manager to ask: the frame is known before the window is shown. It is
// read from Windows itself, the whole rectangle round the client area, since Qt's own frame
// margins leave out the borders that Windows 10 draws invisible, and would centre a window by
// less than its whole rectangle.

#include "FrameExtents.h"

#include <cmath>
#include <windows.h>

#include <QWidget>

bool RequestFrameExtents(QWidget& window,
                         const std::function<void(std::optional<QMargins>)>& answered)
{
    // Creates the window, which is all Windows needs to know its frame.
    auto* const handle = reinterpret_cast<HWND>(window.winId());
    RECT whole{};
    RECT client{};
    POINT origin{0, 0};
    if (GetWindowRect(handle, &whole) == 0 || GetClientRect(handle, &client) == 0 ||
        ClientToScreen(handle, &origin) == 0) {
        return false;
    }
    // Windows counts in the screen's pixels, Qt's geometry in pixels at 96 dots per inch.
    const qreal scale = window.devicePixelRatioF();
    const auto logical = [scale](LONG pixels) {
        return static_cast<int>(std::lround(static_cast<qreal>(pixels) / scale));
    };
    answered(QMargins(logical(origin.x - whole.left), logical(origin.y - whole.top),
                      logical(whole.right - origin.x - client.right),
                      logical(whole.bottom - origin.y - client.bottom)));
    return true;
}
