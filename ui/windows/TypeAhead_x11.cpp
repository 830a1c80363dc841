// Keys and mouse presses come from the X server as events of the window that had them when they
// were typed. Qt reads every event that is waiting in one go: it passes each key through the
// keyboard layout and the input method as it reads it, and delivers them all only afterwards.
// Keys typed ahead of a dialog that an earlier key opens would meet the input method, and be
// routed to a window, before that key has done its work; and Qt drops those for a window that a
// modal window blocks.
//
// So Qt is given one event at a time: a button acts as it is released, and a key on a button as
// well. While the program has not got to the last event given, the input after it is held here,
// before Qt reads it; once it has, the next held event goes back to Qt through the X server, as an
// event the program sends itself, as soon as the window it is now for has the keyboard. Qt reads it
// as it reads a typed key, with the keyboard layout and input method, to the window with the
// keyboard. A window that never gets the keyboard is handed its keys directly after a while, read
// here, without the input method.

#include "KeyboardWait.h"
#include "TypeAhead.h"
#include "TypeAheadPlatform.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Xlib defines macros (Bool, Status) that Qt's headers must not see, so it comes last.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XI2.h>
// clang-format on
// Xlib's names for the two kinds of key event would hide Qt's; X numbers them as XCB does.
#undef KeyPress
#undef KeyRelease

namespace {

// Set in the type of an event that a client sent rather than the server made.
constexpr std::uint8_t SentFlag = 0x80;

// How long a key may take from its window to a control. A screen reader hears every key before
// the control does, and keeps those it acts on itself.
constexpr auto ListenerPatience = std::chrono::milliseconds(300);

// A key or a button of the pointer, pressed or released, as a core event; the two have the same
// layout.
using InputEvent = xcb_key_press_event_t;

// XInput 2's button events as XCB hands them over: XCB puts the full sequence number after the
// first 32 bytes of an event, and the rest of an extension's event follows it, the mask of the
// buttons held right after this layout.
struct XIButtonEvent {
    std::uint8_t responseType;
    std::uint8_t extension;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t eventType;
    std::uint16_t device;
    std::uint32_t time;
    std::uint32_t button;
    std::uint32_t root;
    std::uint32_t window;
    std::uint32_t child;
    std::uint32_t fullSequence;
    // 16.16 fixed point.
    std::int32_t rootX;
    std::int32_t rootY;
    std::int32_t windowX;
    std::int32_t windowY;
    // In units of 4 bytes.
    std::uint16_t buttonsLength;
    std::uint16_t valuatorsLength;
    std::uint16_t source;
    std::uint16_t pad;
    std::uint32_t flags;
    // Base, latched, locked and effective, of the modifiers and of the keyboard group.
    std::array<std::uint32_t, 4> modifiers;
    std::array<std::uint8_t, 4> group;
};
static_assert(sizeof(XIButtonEvent) == 84);

// The buttons a click presses; the wheel's are left to Qt, which reads scrolling from XInput 2.
constexpr std::uint8_t LastClickButton = 3;

bool IsKey(const InputEvent& input)
{
    const auto kind = static_cast<std::uint8_t>(input.response_type & ~SentFlag);
    return kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE;
}

bool SameInput(const InputEvent& one, const InputEvent& other)
{
    return ((one.response_type ^ other.response_type) & ~SentFlag) == 0 &&
           one.detail == other.detail && one.time == other.time && one.event == other.event &&
           one.state == other.state && one.event_x == other.event_x && one.event_y == other.event_y;
}

// The core event for a button event of XInput 2, whose buttons mask follows it in `rest`.
InputEvent CoreButtonEvent(const XIButtonEvent& button, const std::uint8_t* rest)
{
    InputEvent core{};
    core.response_type = button.eventType == XI_ButtonPress ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    core.detail = static_cast<std::uint8_t>(button.button);
    core.time = button.time;
    core.root = button.root;
    core.event = button.window;
    core.child = button.child;
    core.root_x = static_cast<std::int16_t>(button.rootX >> 16);
    core.root_y = static_cast<std::int16_t>(button.rootY >> 16);
    core.event_x = static_cast<std::int16_t>(button.windowX >> 16);
    core.event_y = static_cast<std::int16_t>(button.windowY >> 16);
    constexpr unsigned GroupShift = 13;
    unsigned state = (button.modifiers.at(3) & 0xFFU) | ((button.group.at(3) & 3U) << GroupShift);
    // The core state carries the buttons held before the event, button n in bit 7 + n.
    constexpr unsigned CoreButtons = 5;
    const unsigned maskBits = 32U * button.buttonsLength;
    for (unsigned held = 1; held <= CoreButtons && held < maskBits; ++held) {
        if (((rest[held / 8] >> (held % 8)) & 1U) != 0) {
            state |= 1U << (7 + held);
        }
    }
    core.state = static_cast<std::uint16_t>(state);
    core.same_screen = 1;
    return core;
}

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

// The key as Qt would deliver it without an input method, its text as Xlib reads it (Latin-1).
QKeyEvent KeyEventOf(Display& display, const InputEvent& key)
{
    XKeyEvent xkey{};
    xkey.type = key.response_type & ~SentFlag;
    xkey.display = &display;
    xkey.window = key.event;
    xkey.root = key.root;
    xkey.time = key.time;
    xkey.state = key.state;
    xkey.keycode = key.detail;
    xkey.same_screen = True;
    std::array<char, 8> buffer{};
    KeySym symbol = NoSymbol;
    const int length =
        XLookupString(&xkey, buffer.data(), static_cast<int>(buffer.size()), &symbol, nullptr);
    const QString text = QString::fromLatin1(buffer.data(), length).remove(QChar(u'\t'));
    return {xkey.type == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease,
            KeyOf(symbol, text),
            ModifiersOf(key.state),
            key.detail,
            static_cast<quint32>(symbol),
            key.state,
            text};
}

// The window of the program's that a key typed in the X window with this id is for now: that
// window, or the one it belongs to once it has closed.
QWidget* WindowTypedIn(xcb_window_t id)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (widget->windowHandle() != nullptr && widget->windowHandle()->winId() == id) {
            QWidget* parent = widget->parentWidget();
            return widget->isVisible() || parent == nullptr ? widget : parent->window();
        }
    }
    return nullptr;
}

class TypingGate final : public QAbstractNativeEventFilter {
public:
    explicit TypingGate(TypeAhead& typeAhead)
        : typeAhead_(typeAhead)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
            return false;
        }
        const std::optional<InputEvent> input = inputOf(message);
        if (!input) {
            return false;
        }
        const bool sent =
            (static_cast<const xcb_generic_event_t*>(message)->response_type & SentFlag) != 0;
        return arrived(*input, sent);
    }

private:
    // An event that Qt has been given and the program has not got to yet.
    struct InFlight {
        std::uint64_t serial;
        // QEvent::KeyPress or QEvent::KeyRelease for a key, nothing for a button.
        std::optional<QEvent::Type> key;
        std::uint8_t code;
        // Qt has passed it to a window, which hands it on to a control; a screen reader's
        // listener may hold it in between.
        bool atWindow = false;
    };

    // Follows the key in flight through Qt, as an event filter of the application.
    class KeyWatch final : public QObject {
    public:
        explicit KeyWatch(TypingGate& gate)
            : gate_(gate)
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            gate_.seen(*watched, *event);
            return false;
        }

    private:
        TypingGate& gate_;
    };

    static xcb_connection_t* connection()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 != nullptr ? x11->connection() : nullptr;
    }

    static Display* display()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 != nullptr ? x11->display() : nullptr;
    }

    // The key or button event in an X event, as a core event; nothing for any other event.
    std::optional<InputEvent> inputOf(const void* message)
    {
        const auto* generic = static_cast<const xcb_generic_event_t*>(message);
        const auto kind = static_cast<std::uint8_t>(generic->response_type & ~SentFlag);
        switch (kind) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            return *static_cast<const InputEvent*>(message);
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto& button = *static_cast<const InputEvent*>(message);
            if (button.detail < 1 || button.detail > LastClickButton) {
                return std::nullopt;
            }
            return button;
        }
        case XCB_GE_GENERIC: {
            const auto& header = *static_cast<const xcb_ge_generic_event_t*>(message);
            // Its length counts what follows the first 32 bytes, before XCB's sequence number.
            constexpr std::size_t Head = 32 + sizeof(std::uint32_t);
            if ((header.event_type != XI_ButtonPress && header.event_type != XI_ButtonRelease) ||
                Head + 4 * std::size_t{header.length} < sizeof(XIButtonEvent)) {
                return std::nullopt;
            }
            XIButtonEvent button{};
            std::memcpy(&button, message, sizeof(button));
            // The pointer's own, which Qt reads as the mouse; a device of the pointer reports
            // each press as well, with the device as its source.
            if (button.button < 1 || button.button > LastClickButton ||
                button.device == button.source || button.extension != xinputOpcode()) {
                return std::nullopt;
            }
            return CoreButtonEvent(button, static_cast<const std::uint8_t*>(message) +
                                               sizeof(XIButtonEvent));
        }
        default:
            return std::nullopt;
        }
    }

    // Asked the first time a button event of an extension arrives, which a user makes.
    std::uint8_t xinputOpcode()
    {
        if (!xinput_) {
            xinput_ = 0;
            xcb_connection_t* x = connection();
            constexpr std::string_view Name = "XInputExtension";
            if (x != nullptr) {
                xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
                    x, xcb_query_extension(x, Name.size(), Name.data()), nullptr);
                if (reply != nullptr && reply->present != 0) {
                    xinput_ = reply->major_opcode;
                }
                std::free(reply);
            }
        }
        return *xinput_;
    }

    // True when the input is held here, false when Qt is to read it now.
    bool arrived(const InputEvent& input, bool sent)
    {
        if (sent && sent_ && SameInput(*sent_, input)) {
            sent_.reset();
            letIn(input);
            return false;
        }
        if (inFlight_ || sent_ || !held_.empty() || mustWait(input)) {
            held_.push_back(input);
            if (!inFlight_ && !sent_) {
                // From the event loop, where it may hand keys on.
                QMetaObject::invokeMethod(
                    &typeAhead_, [this] { resume(); }, Qt::QueuedConnection);
            }
            return true;
        }
        letIn(input);
        return false;
    }

    // Whether input that nothing is ahead of must wait: while a dialog opens or closes; and a key
    // while a modal window is up without the keyboard, where Qt would drop it, or while no window
    // of the program's has the keyboard, where no accelerator would answer it.
    static bool mustWait(const InputEvent& input)
    {
        if (TypeAhead::busy()) {
            return true;
        }
        if (!IsKey(input)) {
            return false;
        }
        const QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr ? !KeyboardWait::hasKeyboard(*modal)
                                : QGuiApplication::focusWindow() == nullptr &&
                                      QApplication::activePopupWidget() == nullptr;
    }

    void letIn(const InputEvent& input)
    {
        const auto kind = static_cast<std::uint8_t>(input.response_type & ~SentFlag);
        std::optional<QEvent::Type> key;
        if (kind == XCB_KEY_PRESS) {
            key = QEvent::KeyPress;
        } else if (kind == XCB_KEY_RELEASE) {
            key = QEvent::KeyRelease;
        }
        inFlight_ = InFlight{++serials_, key, input.detail};
        const std::uint64_t serial = inFlight_->serial;
        if (key) {
            if (watch_ == nullptr) {
                watch_ = std::make_unique<KeyWatch>(*this);
            }
            QCoreApplication::instance()->installEventFilter(watch_.get());
        }
        // Runs once Qt has delivered what it has read, or inside the event loop of a window
        // that the event opens.
        QMetaObject::invokeMethod(
            &typeAhead_, [this, serial] { delivered(serial); }, Qt::QueuedConnection);
    }

    void seen(const QObject& receiver, const QEvent& event)
    {
        if (!inFlight_ || !inFlight_->key) {
            return;
        }
        const std::uint64_t serial = inFlight_->serial;
        if (event.type() == *inFlight_->key &&
            static_cast<const QKeyEvent&>(event).nativeScanCode() == inFlight_->code) {
            if (receiver.isWindowType()) {
                inFlight_->atWindow = true;
                return;
            }
        } else if (event.type() != QEvent::Shortcut) {
            return;
        }
        // It has reached a control, or pressed a button as its accelerator: once that has done
        // its work, or opened its window, the program has got to it.
        QMetaObject::invokeMethod(
            &typeAhead_, [this, serial] { reached(serial); }, Qt::QueuedConnection);
    }

    void delivered(std::uint64_t serial)
    {
        if (!inFlight_ || inFlight_->serial != serial) {
            return;
        }
        // Nothing held it on its way: it has done its work, or Qt or the input method has
        // dropped or taken it.
        if (!inFlight_->atWindow) {
            reached(serial);
            return;
        }
        QTimer::singleShot(ListenerPatience, &typeAhead_, [this, serial] { reached(serial); });
    }

    void reached(std::uint64_t serial)
    {
        if (!inFlight_ || inFlight_->serial != serial) {
            return;
        }
        inFlight_.reset();
        if (watch_ != nullptr) {
            QCoreApplication::instance()->removeEventFilter(watch_.get());
        }
        resume();
    }

    // Gives the next held event back to Qt once the window it is for is ready for it.
    void resume()
    {
        while (!inFlight_ && !sent_ && !held_.empty()) {
            if (TypeAhead::busy()) {
                waitForSettling();
                return;
            }
            const InputEvent next = held_.front();
            if (!IsKey(next)) {
                // Qt takes a button to the window under the pointer, and drops it if a modal
                // window blocks that window, as a click there would.
                held_.erase(held_.begin());
                giveBack(next, next.event);
                continue;
            }
            QWidget* window = TypeAhead::windowForInput();
            if (window == nullptr) {
                window = WindowTypedIn(next.event);
            }
            if (window == nullptr) {
                held_.erase(held_.begin());
                continue;
            }
            if (!keyboardWait().ready(*window)) {
                return;
            }
            held_.erase(held_.begin());
            if (KeyboardWait::hasKeyboard(*window) || QGuiApplication::focusWindow() == nullptr) {
                // With no window of the program's having the keyboard, Qt takes a key to the
                // window it names.
                giveBack(next, static_cast<xcb_window_t>(window->winId()));
            } else {
                giveDirectly(next, *window);
            }
        }
        if (held_.empty() && keyboardWait_ != nullptr) {
            keyboardWait_->clear();
        }
    }

    KeyboardWait& keyboardWait()
    {
        if (keyboardWait_ == nullptr) {
            keyboardWait_ = std::make_unique<KeyboardWait>([this] { resume(); });
        }
        return *keyboardWait_;
    }

    // Resumes once a dialog has shown or closed and what was kept for it has been given.
    void waitForSettling()
    {
        if (!listening_) {
            listening_ = true;
            QObject::connect(&typeAhead_, &TypeAhead::settled, &typeAhead_, [this] { resume(); });
        }
    }

    // Through the X server, to the program itself.
    void giveBack(InputEvent input, xcb_window_t window)
    {
        xcb_connection_t* x = connection();
        if (x == nullptr) {
            return;
        }
        input.event = window;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&input));
        xcb_flush(x);
        sent_ = input;
    }

    void giveDirectly(const InputEvent& key, QWidget& window)
    {
        Display* x = display();
        if (x == nullptr) {
            return;
        }
        QKeyEvent event = KeyEventOf(*x, key);
        QWidget* control = window.focusWidget() != nullptr ? window.focusWidget() : &window;
        QApplication::sendEvent(control, &event);
    }

    TypeAhead& typeAhead_;
    // In the order typed.
    std::vector<InputEvent> held_;
    // Given back through the X server and not yet returned.
    std::optional<InputEvent> sent_;
    std::optional<InFlight> inFlight_;
    std::uint64_t serials_ = 0;
    std::optional<std::uint8_t> xinput_;
    std::unique_ptr<KeyWatch> watch_;
    std::unique_ptr<KeyboardWait> keyboardWait_;
    bool listening_ = false;
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> PlatformKeysTypedAhead(TypeAhead& typeAhead)
{
    return std::make_unique<TypingGate>(typeAhead);
}
