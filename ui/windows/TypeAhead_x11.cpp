// Keys come from the X server as events of the window that had the keyboard when they were
// typed; they are read here before Qt delivers them.

#include "TypeAhead.h"
#include "TypeAheadPlatform.h"

#include <array>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

// Xlib defines macros (Bool, Status) that Qt's headers must not see, so it comes last.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
// clang-format on
// Xlib's names for the two kinds of key event would hide Qt's; X numbers them as XCB does.
#undef KeyPress
#undef KeyRelease

namespace {

struct NamedKey {
    KeySym symbol;
    Qt::Key key;
};

// The keys that act in a dialog without being characters; a character key is known by its text.
constexpr std::array<NamedKey, 28> NamedKeys = {{
    {XK_Tab, Qt::Key_Tab},
    {XK_ISO_Left_Tab, Qt::Key_Backtab},
    {XK_Return, Qt::Key_Return},
    {XK_KP_Enter, Qt::Key_Enter},
    {XK_Escape, Qt::Key_Escape},
    {XK_BackSpace, Qt::Key_Backspace},
    {XK_Delete, Qt::Key_Delete},
    {XK_KP_Delete, Qt::Key_Delete},
    {XK_Insert, Qt::Key_Insert},
    {XK_KP_Insert, Qt::Key_Insert},
    {XK_Home, Qt::Key_Home},
    {XK_KP_Home, Qt::Key_Home},
    {XK_End, Qt::Key_End},
    {XK_KP_End, Qt::Key_End},
    {XK_Left, Qt::Key_Left},
    {XK_KP_Left, Qt::Key_Left},
    {XK_Right, Qt::Key_Right},
    {XK_KP_Right, Qt::Key_Right},
    {XK_Up, Qt::Key_Up},
    {XK_KP_Up, Qt::Key_Up},
    {XK_Down, Qt::Key_Down},
    {XK_KP_Down, Qt::Key_Down},
    {XK_Page_Up, Qt::Key_PageUp},
    {XK_KP_Page_Up, Qt::Key_PageUp},
    {XK_Page_Down, Qt::Key_PageDown},
    {XK_KP_Page_Down, Qt::Key_PageDown},
    {XK_space, Qt::Key_Space},
    {XK_KP_Space, Qt::Key_Space},
}};

Qt::KeyboardModifiers ModifiersOf(unsigned int state)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (state & ShiftMask) != 0);
    modifiers.setFlag(Qt::ControlModifier, (state & ControlMask) != 0);
    modifiers.setFlag(Qt::AltModifier, (state & Mod1Mask) != 0);
    modifiers.setFlag(Qt::MetaModifier, (state & Mod4Mask) != 0);
    return modifiers;
}

int KeyOf(KeySym symbol, const QString& text)
{
    for (const NamedKey& named : NamedKeys) {
        if (named.symbol == symbol) {
            return named.key;
        }
    }
    // Qt names a character key by its capital.
    return text.size() == 1 ? static_cast<int>(text.front().toUpper().unicode())
                            : static_cast<int>(Qt::Key_unknown);
}

class KeysForTheModalWindow : public QAbstractNativeEventFilter {
public:
    explicit KeysForTheModalWindow(TypeAhead& typeAhead)
        : typeAhead_(typeAhead)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
            return false;
        }
        const auto* generic = static_cast<const xcb_generic_event_t*>(message);
        constexpr std::uint8_t SentFlag = 0x80;
        const std::uint8_t kind = generic->response_type & static_cast<std::uint8_t>(~SentFlag);
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) {
            return false;
        }
        QWidget* modal = QApplication::activeModalWidget();
        Display* display = X11Display();
        // Once the modal window has the keyboard, Qt delivers the keys to it by itself.
        if (modal == nullptr || display == nullptr ||
            QGuiApplication::focusWindow() == modal->windowHandle()) {
            return false;
        }
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        XKeyEvent xkey{};
        xkey.type = kind;
        xkey.display = display;
        xkey.window = key->event;
        xkey.root = key->root;
        xkey.time = key->time;
        xkey.state = key->state;
        xkey.keycode = key->detail;
        xkey.same_screen = True;
        std::array<char, 8> buffer{};
        KeySym symbol = NoSymbol;
        const int length =
            XLookupString(&xkey, buffer.data(), static_cast<int>(buffer.size()), &symbol, nullptr);
        const QString text = QString::fromLatin1(buffer.data(), length).remove(QChar(u'\t'));
        QKeyEvent forwarded(kind == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease,
                            KeyOf(symbol, text), ModifiersOf(key->state), key->detail,
                            static_cast<quint32>(symbol), key->state, text);
        typeAhead_.deliver(forwarded);
        // Qt would have dropped it: it is taken here.
        return true;
    }

private:
    static Display* X11Display()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 != nullptr ? x11->display() : nullptr;
    }

    TypeAhead& typeAhead_;
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> PlatformKeysTypedAhead(TypeAhead& typeAhead)
{
    return std::make_unique<KeysForTheModalWindow>(typeAhead);
}
