#include "Placement.h"

#include "FrameExtents.h"

#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QMargins KnownFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The top-left corner of the client area that centres the window with this frame round it,
// never left of or above the screen's corner, however small the screen.
QPoint CentredClient(const QWidget& window, const QMargins& frame)
{
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.size().grownBy(frame);
    const int x = std::max(screen.left(), screen.left() + (screen.width() - size.width()) / 2);
    const int y = std::max(screen.top(), screen.top() + (screen.height() - size.height()) / 2);
    return {x + frame.left(), y + frame.top()};
}

// QWidget::move places the frame as far as Qt knows it.
void MoveClientTo(QWidget& window, const QPoint& client)
{
    window.move(client - (window.geometry().topLeft() - window.pos()));
}

} // namespace

void CentreOnScreenOnce(QWidget& window)
{
    if (window.testAttribute(Qt::WA_Moved) || window.screen() == nullptr) {
        return;
    }
    // Before its first mapping Qt knows no frame yet; the window manager can tell it ahead.
    // One that cannot leaves the client area centred: moving the window again once it is framed
    // would show it jump, and races the window manager's own placing.
    QMargins frame = KnownFrame(window);
    if (frame.isNull()) {
        frame = RequestFrameExtents(window).value_or(QMargins());
    }
    MoveClientTo(window, CentredClient(window, frame));
}
