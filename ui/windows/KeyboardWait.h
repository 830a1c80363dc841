#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Waits for the window that input kept back is for to get the keyboard. The window manager gives
// it as a dialog opens or closes; a window that has not got it after a moment is asked for it, as
// a window manager may lose track of a dialog that came and went within a moment, and as the
// program must ask itself where there is none. After a while the input is given all the same: a
// window that never gets the keyboard must not keep it back for ever.
class KeyboardWait : public QObject {
public:
    // `resume` is called from the event loop whenever the keyboard may have moved, and once the
    // window waited for has had time enough.
    explicit KeyboardWait(std::function<void()> resume);

    // Whether Qt delivers keys to this window now.
    [[nodiscard]] static bool hasKeyboard(const QWidget& window);

    // Whether input may go to the window now: it has the keyboard, or has had time enough to get
    // it. Otherwise waits for it.
    bool ready(QWidget& window);
    // Nothing waits any more.
    void clear();

private:
    void timedOut();

    std::function<void()> resume_;
    QTimer timer_;
    QPointer<QWidget> waitingFor_;
    QPointer<QWidget> impatientFor_;
    bool asked_ = false;
};
