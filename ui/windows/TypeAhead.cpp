#include "TypeAhead.h"

#include "KeyboardWait.h"
#include "TypeAheadPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

TypeAhead* installed = nullptr;

QWidget* KeyboardOf(QWidget& window)
{
    return window.focusWidget() != nullptr ? window.focusWidget() : &window;
}

// The top-level widget that a window of the window system shows.
QWidget* WidgetOf(const QObject& window)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (widget->windowHandle() == &window) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

TypeAhead::TypeAhead()
    : platform_(PlatformKeysTypedAhead(*this))
{
    installed = this;
    if (platform_ != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(platform_.get());
    }
}

TypeAhead::~TypeAhead()
{
    if (platform_ != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(platform_.get());
    }
    installed = nullptr;
}

void TypeAhead::keepFor(QDialog& dialog)
{
    if (installed == nullptr) {
        return;
    }
    TypeAhead& self = *installed;
    if (self.kept_.empty()) {
        QWidget* active = QApplication::activeWindow();
        QWidget* parent = dialog.parentWidget();
        self.returnTo_ = active != nullptr && active->isVisible() ? active
                         : parent != nullptr                      ? parent->window()
                                                                  : nullptr;
    }
    self.showing_ = &dialog;
    dialog.installEventFilter(&self);
    self.collect();
}

void TypeAhead::afterClosing()
{
    if (installed == nullptr) {
        return;
    }
    TypeAhead& self = *installed;
    if (self.showing_ != nullptr) {
        self.showing_->removeEventFilter(&self);
    }
    self.showing_.clear();
    // Queued, so that a window that the closing dialog's choice opens (a warning) comes first.
    QMetaObject::invokeMethod(&self, &TypeAhead::giveNext, Qt::QueuedConnection);
}

bool TypeAhead::busy()
{
    if (installed == nullptr) {
        return false;
    }
    const QDialog* dialog = installed->showing_.data();
    return !installed->kept_.empty() || (dialog != nullptr && !dialog->isVisible());
}

QWidget* TypeAhead::windowForInput()
{
    if (installed == nullptr) {
        return QApplication::activeWindow();
    }
    return installed->target();
}

QWidget* TypeAhead::target() const
{
    if (showing_ != nullptr) {
        return showing_->isVisible() ? showing_.data() : nullptr;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return returnTo_ != nullptr ? returnTo_.data() : QApplication::activeWindow();
}

void TypeAhead::collect()
{
    collecting_ = true;
    QApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents();
    // Keys posted rather than sent, as the screen readers' bridge passes them on once they have
    // heard them, which processEvents leaves while an event posted before them is delivered.
    QCoreApplication::sendPostedEvents();
    QApplication::instance()->removeEventFilter(this);
    collecting_ = false;
}

void TypeAhead::giveNext()
{
    // One event at a time, each taken off the queue before it is given: a key that opens a
    // dialog runs that dialog's event loop inside sendEvent, and the dialog takes what follows.
    while (!kept_.empty()) {
        QWidget* window = target();
        if (window == nullptr) {
            // A dialog is opening or closing: its showing or its closing gives the rest.
            return;
        }
        // Without the keyboard, its accelerators would not answer.
        if (!keyboardWait().ready(*window)) {
            return;
        }
        const Kept next = std::move(kept_.front());
        kept_.erase(kept_.begin());
        if (next.control == nullptr) {
            QApplication::sendEvent(KeyboardOf(*window), next.event.get());
        } else if (next.control->window() == window && next.control->isVisible()) {
            QApplication::sendEvent(next.control, next.event.get());
        }
        // A press on a window that a modal window now blocks does nothing, as when clicked.
    }
    returnTo_.clear();
    if (keyboardWait_ != nullptr) {
        keyboardWait_->clear();
    }
    emit settled();
}

KeyboardWait& TypeAhead::keyboardWait()
{
    if (keyboardWait_ == nullptr) {
        keyboardWait_ = std::make_unique<KeyboardWait>([this] { giveNext(); });
    }
    return *keyboardWait_;
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (collecting_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Kept at the first receiver that sees it, so not again as it goes up to the window.
            kept_.push_back(
                {std::unique_ptr<QInputEvent>(static_cast<QKeyEvent*>(event)->clone()), nullptr});
            return true;
        case QEvent::ShortcutOverride:
            // Nor is it a shortcut of the window underneath: it is typed for the dialog.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // Kept for the control under the pointer before it reaches it: reaching it would
            // already move the focus or start a drag.
            const auto& mouse = *static_cast<QMouseEvent*>(event);
            QWidget* window = watched->isWindowType()   ? WidgetOf(*watched)
                              : watched->isWidgetType() ? static_cast<QWidget*>(watched)
                                                        : nullptr;
            if (window != nullptr) {
                const QPoint place = mouse.position().toPoint();
                QWidget* control = window->childAt(place);
                if (control == nullptr) {
                    control = window;
                }
                kept_.push_back({std::make_unique<QMouseEvent>(
                                     mouse.type(), QPointF(control->mapFrom(window, place)),
                                     mouse.scenePosition(), mouse.globalPosition(), mouse.button(),
                                     mouse.buttons(), mouse.modifiers(), mouse.pointingDevice()),
                                 control});
            }
            return true;
        }
        case QEvent::Wheel:
            // The dialog would block it as it opens anyway.
            return true;
        default:
            break;
        }
    } else if (watched == showing_ && event->type() == QEvent::ShowToParent) {
        // Within the dialog's own event loop, where an event that closes it ends that loop.
        QMetaObject::invokeMethod(this, &TypeAhead::giveNext, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
