#include "TypeAhead.h"

#include "TypeAheadPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace {

TypeAhead* installed = nullptr;

QWidget* KeyboardOf(QWidget& window)
{
    return window.focusWidget() != nullptr ? window.focusWidget() : &window;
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
    if (installed->kept_.empty()) {
        installed->returnTo_ = QApplication::activeWindow();
    }
    installed->collect();
    if (!installed->kept_.empty()) {
        installed->keptFor_ = &dialog;
        dialog.installEventFilter(installed);
    }
}

void TypeAhead::afterClosing()
{
    if (installed != nullptr && !installed->kept_.empty()) {
        // Queued, so that a window that the closing dialog's choice opens (a warning) comes first.
        QMetaObject::invokeMethod(installed, &TypeAhead::giveBack, Qt::QueuedConnection);
    }
}

void TypeAhead::collect()
{
    collecting_ = true;
    QApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents();
    QApplication::instance()->removeEventFilter(this);
    collecting_ = false;
}

void TypeAhead::deliver(const QKeyEvent& key)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (keptFor_ != nullptr) {
        kept_.emplace_back(key.clone());
    } else if (modal != nullptr) {
        const std::unique_ptr<QKeyEvent> forwarded(key.clone());
        QApplication::sendEvent(KeyboardOf(*modal), forwarded.get());
    }
}

void TypeAhead::giveKept()
{
    // The program's dialogs live as long as it does.
    QDialog* const dialog = keptFor_.data();
    keptFor_.clear();
    if (dialog == nullptr) {
        return;
    }
    dialog->removeEventFilter(this);
    // A key may close the dialog: those after it are kept for what has the keyboard next.
    std::size_t given = 0;
    for (; given < kept_.size() && dialog->isVisible(); ++given) {
        const std::unique_ptr<QKeyEvent> key = std::move(kept_.at(given));
        QApplication::sendEvent(KeyboardOf(*dialog), key.get());
    }
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(given));
    if (kept_.empty()) {
        returnTo_.clear();
    }
}

void TypeAhead::giveBack()
{
    if (keptFor_ != nullptr || kept_.empty()) {
        return;
    }
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.swap(kept_);
    QWidget* const window = returnTo_ != nullptr ? returnTo_.data() : QApplication::activeWindow();
    returnTo_.clear();
    for (const std::unique_ptr<QKeyEvent>& key : keys) {
        if (window == nullptr || QApplication::activeModalWidget() != nullptr) {
            break;
        }
        QApplication::sendEvent(KeyboardOf(*window), key.get());
    }
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (collecting_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Kept at the first widget that sees it, so not again as it goes up to the window.
            kept_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
            return true;
        case QEvent::ShortcutOverride:
            // Nor is it a shortcut of the window underneath: it is typed for the dialog.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // The dialog would block these as it opens anyway.
            return true;
        default:
            break;
        }
    } else if (watched == keptFor_ && event->type() == QEvent::ShowToParent) {
        // Within the dialog's own event loop, where a key that closes it ends that loop.
        QMetaObject::invokeMethod(this, &TypeAhead::giveKept, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
