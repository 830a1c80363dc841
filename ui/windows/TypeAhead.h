#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractNativeEventFilter;
class QDialog;
class KeyboardWait;
class QInputEvent;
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
// - What arrives from the display server while the program is behind is held back before Qt
//   reads it, and handed to Qt again once the window it is for has the keyboard, so that it goes
//   through the keyboard layouts and the input method as typed keys do. That goes through the
//   display server's own protocol, so each platform has a file of its own (TypeAhead_x11.cpp);
//   elsewhere such input is left to Qt.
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

    // While a dialog opens or closes, or input kept from before is still to be given, input
    // that arrives must wait.
    [[nodiscard]] static bool busy();
    // The window that keys arriving now are for: the dialog being shown modally, otherwise the
    // window that had the keyboard before it, or the active one.
    [[nodiscard]] static QWidget* windowForInput();

signals:
    // A dialog has shown or closed, and the input kept from before has all been given.
    void settled();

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
    KeyboardWait& keyboardWait();

    std::unique_ptr<QAbstractNativeEventFilter> platform_;
    std::vector<Kept> kept_;
    // The dialog being shown modally, from keepFor to afterClosing.
    QPointer<QDialog> showing_;
    // The window that had the keyboard when the first kept event was typed.
    QPointer<QWidget> returnTo_;
    // Made when first needed, as nothing is typed ahead while the program starts.
    std::unique_ptr<KeyboardWait> keyboardWait_;
    bool collecting_ = false;
};
