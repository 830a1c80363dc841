/*
 * Decides when input may go to a window. A refusal by ready() starts the timer, whose first expiry
 * asks for activation and whose second gives up waiting. Focus changes and that second expiry call
 * resume_.
 */
#include "KeyboardWait.h"

#include <chrono>
#include <utility>

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Window managers give a window the keyboard within a round trip or two.
constexpr auto Grace = std::chrono::milliseconds(250);
constexpr auto Patience = std::chrono::milliseconds(1000);

} // namespace

KeyboardWait::KeyboardWait(std::function<void()> resume)
    : resume_(std::move(resume))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &KeyboardWait::timedOut);
    connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { resume_(); },
        Qt::QueuedConnection);
}

bool KeyboardWait::hasKeyboard(const QWidget& window)
{
    // Qt hands keys to an open menu, wherever the keyboard is.
    if (QApplication::activePopupWidget() != nullptr) {
        return true;
    }
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus != nullptr && focus == window.windowHandle();
}

bool KeyboardWait::ready(QWidget& window)
{
    if (hasKeyboard(window) || impatientFor_ == &window) {
        return true;
    }
    // Repeated calls for the same window leave a running timer alone, so they cannot put off its
    // expiry.
    if (waitingFor_ != &window || !timer_.isActive()) {
        waitingFor_ = &window;
        asked_ = false;
        timer_.start(Grace);
    }
    return false;
}

void KeyboardWait::clear()
{
    timer_.stop();
    waitingFor_.clear();
    impatientFor_.clear();
}

void KeyboardWait::timedOut()
{
    if (waitingFor_ == nullptr || hasKeyboard(*waitingFor_)) {
        return;
    }
    if (!asked_) {
        asked_ = true;
        waitingFor_->activateWindow();
        // The remaining 750 ms make 1000 in all since the wait began.
        timer_.start(Patience - Grace);
        return;
    }
    // Set before resume_ runs, so that a ready() call inside it accepts this window without the
    // keyboard.
    impatientFor_ = waitingFor_;
    resume_();
}
