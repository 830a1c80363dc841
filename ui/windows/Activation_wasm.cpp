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

void ActivateAgain(QWidget* window)
{
    // Unless the closing dialog's choice has opened another modal window, such as a warning.
    if (window != nullptr && window->isVisible() && QApplication::activeModalWidget() == nullptr) {
        window->activateWindow();
    }
}
