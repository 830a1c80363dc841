#include "DeferredDialog.h"

void DeferredDialog::setVisible(bool visible)
{
    // Before the base class shows the dialog, so the controls are shown and polished with it
    // just as if they had been there all along.
    if (visible) {
        ensureBuilt();
    }
    QDialog::setVisible(visible);
}

void DeferredDialog::ensureBuilt()
{
    if (!built_) {
        built_ = true;
        buildControls();
    }
}
