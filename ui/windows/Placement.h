#pragma once

#include <functional>

class QWidget;

// Shows or hides a window, and the first time it is shown centres it on its screen by its whole
// size with the frame the window manager puts round it. Where the window manager can tell the
// frame ahead, the first showing waits for its answer, from the event loop, before the window
// is mapped, so that it appears in its place at once; where it cannot, the client area is
// centred. Later showings put it back where it was last shown, wherever the user dragged it; a
// window hidden before the window manager had placed it on the screen, as by a key typed ahead of
// it, was never shown where Qt then has it, and counts as not shown.
//
// Call from the window's setVisible, in place of the base class's, which setBaseVisible calls.
void SetVisibleCentredOnce(QWidget& window, bool visible,
                           const std::function<void(bool)>& setBaseVisible);
