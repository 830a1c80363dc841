#include "Activation.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void ActivateOnceShown(QDialog& dialog)
{
    // From the dialog's own event loop, once exec() has shown it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (dialog.isVisible()) {
            dialog.activateWindow();
        }
    });
}

void ActivateAfterClosing(QDialog& dialog)
{
    QWidget* const owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    // Unless the closing dialog's choice has opened another modal window, such as a warning.
    if (owner != nullptr && owner->isVisible() && QApplication::activeModalWidget() == nullptr) {
        owner->activateWindow();
    }
}
