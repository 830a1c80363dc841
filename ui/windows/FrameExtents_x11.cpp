// X11 window managers tell a window's frame on request (_NET_REQUEST_FRAME_EXTENTS). The same
// build may run on another display server, such as Wayland, and then tells nothing.

#include "FrameExtents.h"

#include <chrono>
#include <thread>

#include <QGuiApplication>
#include <QWidget>

// Xlib defines macros (Bool, Status) that Qt's headers must not see, so it comes last.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

namespace {

// Window managers answer within a round trip or two; one that never does must not hold up the
// window's first showing.
constexpr auto Patience = std::chrono::milliseconds(100);
constexpr auto Pause = std::chrono::microseconds(500);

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

} // namespace

std::optional<QMargins> RequestFrameExtents(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return std::nullopt;
    }
    Display* display = x11->display();
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!IsSupported(display, request)) {
        return std::nullopt;
    }
    const auto native = static_cast<Window>(window.winId());

    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = native;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    do {
        XSync(display, False);
        if (const auto margins = ReadExtents(display, native, extents)) {
            return margins;
        }
        std::this_thread::sleep_for(Pause);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}
