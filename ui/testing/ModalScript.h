#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Drives the modal dialogs that an action opens, from inside their nested event loops.
// Each step is applied to the next modal window that appears; a window still open after its
// step is closed, so a failed check never leaves a test hanging. A modal window that no step
// was written for is closed at once and counted as unexpected.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget& modal)>;

    ModalScript& then(Step step);

    // Runs the action (typically a click that opens a dialog) with the script armed and returns
    // once it has returned. Gives up waiting for a further dialog after the deadline.
    void run(const std::function<void()>& action, int deadlineMilliseconds = 10000);

    [[nodiscard]] int handled() const { return handled_; }
    [[nodiscard]] int unexpected() const { return unexpected_; }
    [[nodiscard]] bool finished() const { return steps_.isEmpty(); }

private:
    void poll();

    QList<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> current_;
    int handled_ = 0;
    int unexpected_ = 0;
};

// Closes a modal window the way its title bar would: a dialog is rejected.
void CloseModal(QWidget& modal);

// Makes the modal window the active one, as a window manager does when it appears, and waits
// until the keyboard is its own. Qt's offscreen platform activates a dialog only once a queued
// event arrives, late on a busy machine, and QTest::qWaitForWindowActive() cannot tell: a
// dialog counts as active as soon as the window it belongs to is. False on a timeout.
[[nodiscard]] bool ActivateModal(QWidget& modal, int timeoutMilliseconds = 30000);
