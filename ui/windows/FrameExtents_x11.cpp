// X11 window managers tell a window's frame on request (_NET_REQUEST_FRAME_EXTENTS), by setting
// the window's _NET_FRAME_EXTENTS property. The same build may run on another display server,
// such as Wayland, and then asks nothing.

#include "FrameExtents.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

// Xlib defines macros (Bool, Status) that Qt's headers must not see, so it comes last.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>
// clang-format on

namespace {

// Window managers answer within a round trip or two; one that never does must not hold up the
// window's first showing.
constexpr auto Patience = std::chrono::milliseconds(100);

// A window manager that supports the request lists it among its _NET_SUPPORTED atoms.
bool IsSupported(Display* display, Atom request)
{
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    constexpr long MostAtoms = 1024;
    const int status =
        XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, MostAtoms, False,
                           XA_ATOM, &type, &format, &count, &remaining, &data);
    bool found = false;
    if (status == Success && data != nullptr && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == request;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

std::optional<QMargins> ReadExtents(Display* display, Window window, Atom extents)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    std::optional<QMargins> margins;
    if (status == Success && data != nullptr && type == XA_CARDINAL && format == 32 && count == 4) {
        // Left, right, top, bottom; Xlib hands 32-bit items over as longs.
        const auto* sides = reinterpret_cast<const long*>(data);
        margins = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                           static_cast<int>(sides[1]), static_cast<int>(sides[3]));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return margins;
}

// Waits, among the events Qt receives, for the window manager to set the window's frame
// extents, and gives up once patience runs out. A child of the window, so it goes with it.
class FrameExtentsAnswer final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsAnswer(QWidget& window, Display* display, Atom extents,
                       std::function<void(std::optional<QMargins>)> answered)
        : QObject(&window)
        , display_(display)
        , native_(static_cast<Window>(window.winId()))
        , extents_(extents)
        , answered_(std::move(answered))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        patience_.setSingleShot(true);
        patience_.setInterval(Patience);
        connect(&patience_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
        patience_.start();
        // The frame is read once Qt has handled the event that announced it, outside its
        // dispatch.
        reading_.setSingleShot(true);
        reading_.setInterval(0);
        connect(&reading_, &QTimer::timeout, this,
                [this] { finish(ReadExtents(display_, native_, extents_)); });
    }

    FrameExtentsAnswer(const FrameExtentsAnswer&) = delete;
    FrameExtentsAnswer& operator=(const FrameExtentsAnswer&) = delete;
    FrameExtentsAnswer(FrameExtentsAnswer&&) = delete;
    FrameExtentsAnswer& operator=(FrameExtentsAnswer&&) = delete;
    ~FrameExtentsAnswer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    [[nodiscard]] Window window() const { return native_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        constexpr std::uint8_t TypeBits = 0x7F;
        if ((event->response_type & TypeBits) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == native_ && change->atom == extents_ &&
                change->state == XCB_PROPERTY_NEW_VALUE) {
                reading_.start();
            }
        }
        return false;
    }

private:
    void finish(const std::optional<QMargins>& frame)
    {
        if (!answered_) {
            return;
        }
        const auto answered = std::exchange(answered_, nullptr);
        QCoreApplication::instance()->removeNativeEventFilter(this);
        deleteLater();
        answered(frame);
    }

    Display* display_;
    Window native_;
    Atom extents_;
    std::function<void(std::optional<QMargins>)> answered_;
    QTimer patience_;
    QTimer reading_;
};

} // namespace

bool RequestFrameExtents(QWidget& window,
                         const std::function<void(std::optional<QMargins>)>& answered)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return false;
    }
    Display* display = x11->display();
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!IsSupported(display, request)) {
        return false;
    }
    // Listening before asking, so that no answer can come before it is listened for.
    const auto* answer = new FrameExtentsAnswer(window, display, extents, answered);

    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = answer->window();
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
    return true;
}
