/*
 * ExecAlone refuses while a modal window is open, and otherwise brackets exec() with the
 * type-ahead and activation calls.
 */
#include "ModalWindows.h"

#include "Activation.h"
#include "TypeAhead.h"

#include <QApplication>
#include <QDialog>

namespace {

// Raised before exec() and lowered after it, so a dialog not yet visible already blocks a second
// one.
int showing = 0;

} // namespace

bool AnyModalWindowOpen()
{
    return showing > 0 || QApplication::activeModalWidget() != nullptr;
}

std::optional<int> ExecAlone(QDialog& dialog, const std::function<void()>& prepare)
{
    if (AnyModalWindowOpen()) {
        return std::nullopt;
    }
    if (prepare) {
        prepare();
    }
    ++showing;
    TypeAhead::keepFor(dialog);
    ActivateOnceShown(dialog);
    const int result = dialog.exec();
    TypeAhead::afterClosing();
    --showing;
    ActivateAfterClosing(dialog);
    return result;
}
