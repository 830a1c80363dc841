#include "Placement.h"

#include "FrameExtents.h"

#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Where a window whose frame had to be guessed is watched for the real one.
constexpr int WatchInterval = 20;
constexpr int WatchLimit = 2000;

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

// Once the window manager has framed a window that was placed by a guess, moves it once more
// so that the whole window is centred, unless the user has moved it meanwhile.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget& window, const QPoint& placedAt)
        : QObject(&window)
        , window_(window)
        , placedAt_(placedAt)
    {
        connect(&timer_, &QTimer::timeout, this, &FrameWatcher::check);
        timer_.start(WatchInterval);
    }

private:
    void check()
    {
        waited_ += WatchInterval;
        const QMargins frame = KnownFrame(window_);
        if (!frame.isNull() || waited_ >= WatchLimit || !window_.isVisible()) {
            if (!frame.isNull() && window_.geometry().topLeft() == placedAt_ &&
                window_.screen() != nullptr) {
                MoveClientTo(window_, CentredClient(window_, frame));
            }
            timer_.stop();
            deleteLater();
        }
    }

    QWidget& window_;
    QPoint placedAt_;
    QTimer timer_;
    int waited_ = 0;
};

} // namespace

void CentreOnScreenOnce(QWidget& window)
{
    if (window.testAttribute(Qt::WA_Moved) || window.screen() == nullptr) {
        return;
    }
    // Before its first mapping Qt knows no frame yet; the window manager can tell it ahead.
    QMargins frame = KnownFrame(window);
    bool guessed = false;
    if (frame.isNull()) {
        const auto told = RequestFrameExtents(window);
        frame = told.value_or(QMargins());
        guessed = !told.has_value();
    }
    const QPoint client = CentredClient(window, frame);
    MoveClientTo(window, client);
    if (guessed) {
        new FrameWatcher(window, client);
    }
}
