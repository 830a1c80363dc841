#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractNativeEventFilter;
class QDialog;
class QInputEvent;
class QKeyEvent;
class QTimer;
class QWidget;

// Keys and mouse presses typed ahead of the windows reach the window that has the keyboard when
// the program gets to them, in the order typed, however many windows they open and close: what
// is typed after an accelerator or a click belongs to the dialog it opens, then to the next one,
// and the window underneath gets only what was typed after the last one closed.
//
// An accelerator or a click opens its dialog at once, but what is typed right after it is
// addressed to the window that had the keyboard then, and Qt drops every key for a window that a
// modal window blocks: Alt+S, Tab, Tab, Down, Enter would lose everything after the Alt+S.
// - What Qt holds already when a dialog opens is taken out of its queue here and given out one
//   event at a time, each to the window it is then for: a key to the window's keyboard, a mouse
//   press to the control it was pressed on, unless a modal window now blocks that control.
// - Keys that arrive while a dialog opens, until it has the keyboard, are taken as they come
//   from the display server, through its own protocol, so each platform has a file of its own
//   (TypeAhead_x11.cpp); elsewhere such keys are left to Qt.
//
// One lives for as long as the program; without one, as in the window tests, nothing is rescued.
class TypeAhead : public QObject {
    Q_OBJECT

public:
    TypeAhead();
    ~TypeAhead() override;
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;
    TypeAhead(TypeAhead&&) = delete;
    TypeAhead& operator=(TypeAhead&&) = delete;

    // Called just before the dialog opens modally: takes the input Qt holds, which is given to
    // the dialog once it shows.
    static void keepFor(QDialog& dialog);
    // Called once the dialog has closed: what is still kept goes to the window that has the
    // keyboard next, unless another modal window opens first, which then takes it.
    static void afterClosing();

    // A key for a window that a modal window blocks: goes to the modal window, after any input
    // still kept.
    void deliver(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        std::unique_ptr<QInputEvent> event;
        // Where a mouse event was delivered; keys go to whatever has the keyboard.
        QPointer<QWidget> control;
    };

    void collect();
    void giveNext();
    [[nodiscard]] QWidget* target() const;
    // Whether the window is active, or has been given time enough to become so; otherwise asks
    // for it to be activated, and gives what is kept once it is.
    bool activated(QWidget& window);

    std::unique_ptr<QAbstractNativeEventFilter> platform_;
    std::vector<Kept> kept_;
    // The dialog being shown modally, from keepFor to afterClosing.
    QPointer<QDialog> showing_;
    // The window that had the keyboard when the first kept event was typed.
    QPointer<QWidget> returnTo_;
    // Waiting for a window to become active, and the one that has had time enough to.
    std::unique_ptr<QTimer> patience_;
    QPointer<QWidget> activating_;
    QPointer<QWidget> impatientFor_;
    bool collecting_ = false;
};
