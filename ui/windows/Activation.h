#pragma once

class QDialog;

// The keyboard goes to a modal window as it appears, and back to the window it belongs to once
// it has closed. A desktop's window manager does both by itself, and these do nothing
// (Activation_plain.cpp). The browser's platform activates a window only when it is first made:
// a dialog shown a second time, and the main window after every dialog, would get no key at all
// (Activation_wasm.cpp).

// Call just before the modal window opens.
void ActivateOnceShown(QDialog& dialog);
// Call once the modal window has closed.
void ActivateAfterClosing(QDialog& dialog);
