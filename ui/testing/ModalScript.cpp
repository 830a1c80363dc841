/*
 * Serves the modal windows that an action opens while that action is still blocked in their nested
 * event loops. A 5 ms timer polls for the active modal window and hands each new one to the step
 * queued first, until the action returns or the deadline passes.
 */
#include "ModalScript.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>

ModalScript& ModalScript::then(Step step)
{
    steps_.append(std::move(step));
    return *this;
}

void ModalScript::run(const std::function<void()>& action, int deadlineMilliseconds)
{
    const QDeadlineTimer deadline(deadlineMilliseconds);
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this, deadline] {
        if (deadline.hasExpired()) {
            timer_.stop();
            return;
        }
        poll();
    });
    timer_.start();
    action();
    timer_.stop();
    // A later run would otherwise keep this handler too, and its expired deadline would stop the
    // shared timer.
    disconnect(&timer_, nullptr, this, nullptr);
}

void ModalScript::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == current_) {
        return;
    }
    current_ = modal;
    if (steps_.isEmpty()) {
        ++unexpected_;
    } else {
        ++handled_;
        const Step step = steps_.takeFirst();
        step(*modal);
    }
    // The step may have closed or deleted the window. The QPointer reads null after a deletion, so
    // only a window that is still there and visible gets closed.
    if (!current_.isNull() && current_->isVisible()) {
        CloseModal(*current_);
    }
    // The same dialog may be shown again later and then counts as a new one.
    current_ = nullptr;
}

void CloseModal(QWidget& modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
    } else {
        modal.close();
    }
}

bool ActivateModal(QWidget& modal, int timeoutMilliseconds)
{
    modal.activateWindow();
    return QTest::qWaitFor([&modal] { return QApplication::activeWindow() == &modal; },
                           timeoutMilliseconds);
}
