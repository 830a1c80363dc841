#include "Placement.h"

#include "FrameExtents.h"

#include <algorithm>
#include <optional>

#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Marks a window whose first showing waits for the window manager's answer; hiding the window
// meanwhile deletes it, and the answer then shows nothing.
class HeldShowing final : public QObject {
    // For findChild, which tells the classes apart by their meta-objects.
    Q_OBJECT

public:
    using QObject::QObject;
};

HeldShowing* HeldShowingOf(const QWidget& window)
{
    return window.findChild<HeldShowing*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where the window's client area was when it was last hidden after the window manager had
// placed it on the screen. A window hidden before that, as by a key typed ahead of it, was never
// where Qt then has it, and keeps no place of its own.
class LastPlace final : public QObject {
    Q_OBJECT

public:
    LastPlace(QWidget& window, const QPoint& client)
        : QObject(&window)
        , client_(client)
    {
    }

    [[nodiscard]] QPoint client() const { return client_; }
    void setClient(const QPoint& client) { client_ = client; }

private:
    QPoint client_;
};

LastPlace* LastPlaceOf(const QWidget& window)
{
    return window.findChild<LastPlace*>(QString(), Qt::FindDirectChildrenOnly);
}

// Shown on the screen, where the window manager has placed it.
bool IsPlaced(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() != nullptr &&
           window.windowHandle()->isExposed();
}

void KeepPlace(QWidget& window)
{
    if (!IsPlaced(window)) {
        return;
    }
    const QPoint client = window.geometry().topLeft();
    if (LastPlace* last = LastPlaceOf(window)) {
        last->setClient(client);
    } else {
        new LastPlace(window, client);
    }
}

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

void SetVisibleCentredOnce(QWidget& window, bool visible,
                           const std::function<void(bool)>& setBaseVisible)
{
    if (!visible) {
        delete HeldShowingOf(window);
        KeepPlace(window);
        setBaseVisible(false);
        return;
    }
    // A window of a fixed size keeps it where the platform would show every window full screen,
    // as the browser's does: QWidget::show() asks for that state before it shows the window.
    if (window.windowState().testFlag(Qt::WindowFullScreen) &&
        window.minimumSize() == window.maximumSize()) {
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    }
    // Already waiting: the answer shows it.
    if (HeldShowingOf(window) != nullptr) {
        return;
    }
    // Shown before: back where the window manager had placed it, or centred again if it never did.
    if (window.testAttribute(Qt::WA_Moved)) {
        if (const LastPlace* last = LastPlaceOf(window)) {
            MoveClientTo(window, last->client());
            setBaseVisible(true);
            return;
        }
    }
    if (window.screen() == nullptr) {
        setBaseVisible(true);
        return;
    }
    // Before its first mapping Qt knows no frame yet; the window manager can tell it ahead.
    // One that cannot leaves the client area centred: moving the window again once it is framed
    // would show it jump, and races the window manager's own placing.
    const QMargins known = KnownFrame(window);
    if (!known.isNull()) {
        MoveClientTo(window, CentredClient(window, known));
        setBaseVisible(true);
        return;
    }
    const QPointer<HeldShowing> held = new HeldShowing(&window);
    const bool asked = RequestFrameExtents(
        window, [&window, held, setBaseVisible](const std::optional<QMargins>& frame) {
            if (held.isNull()) {
                return;
            }
            delete held.data();
            MoveClientTo(window, CentredClient(window, frame.value_or(QMargins())));
            setBaseVisible(true);
        });
    if (!asked) {
        delete held.data();
        MoveClientTo(window, CentredClient(window, QMargins()));
        setBaseVisible(true);
    }
}

#include "Placement.moc"
