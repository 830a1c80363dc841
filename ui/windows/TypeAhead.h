#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QAbstractNativeEventFilter;
class QDialog;
class QKeyEvent;
class QWidget;

// Keys typed ahead of a modal window reach it, in the order typed, as if it had had the keyboard
// all along. An accelerator or a click opens its dialog at once, but the keys typed right after
// it are addressed to the window that had the keyboard then, and Qt drops every key for a window
// that a modal window blocks: Alt+S, Tab, Tab, Down, Enter would lose everything after the
// Alt+S. Two sorts of key are rescued:
// - those Qt holds already when the dialog opens, which are taken out of its queue first and
//   given to the dialog once it shows;
// - those that arrive while the dialog opens, until it has the keyboard, which are taken as they
//   come from the display server, through its own protocol, so each platform has a file of its
//   own (TypeAhead_x11.cpp); elsewhere such keys are left to Qt.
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

    // Called just before the dialog opens modally: collects the keys Qt holds, and gives them to
    // the dialog once it shows.
    static void keepFor(QDialog& dialog);
    // Called once the dialog has closed. Keys typed after the one that closed it go to the
    // window that had the keyboard before, unless another modal window opens first, which then
    // takes them.
    static void afterClosing();

    // A key for a window that a modal window blocks: goes to the modal window, after any keys
    // still kept for it.
    void deliver(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collect();
    void giveKept();
    void giveBack();

    std::unique_ptr<QAbstractNativeEventFilter> platform_;
    std::vector<std::unique_ptr<QKeyEvent>> kept_;
    QPointer<QDialog> keptFor_;
    // The window that had the keyboard when the first kept key was typed.
    QPointer<QWidget> returnTo_;
    bool collecting_ = false;
};
