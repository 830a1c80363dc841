#include "Activation.h"

// The window manager activates each window as it appears, and the one underneath as it closes.
void ActivateOnceShown(QDialog& /*dialog*/) {}

void ActivateAfterClosing(QDialog& /*dialog*/) {}
