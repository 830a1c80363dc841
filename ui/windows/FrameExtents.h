#pragma once

#include <functional>
#include <optional>

#include <QMargins>

class QWidget;

// Asks the window manager for the frame it will put round a window that is not mapped yet,
// and hears the answer from the event loop rather than waiting for it: `answered` is called
// once, with the frame as soon as the window manager tells it, or with nothing if it has not
// told within a tenth of a second. Where the window system knows the frame as soon as the
// window exists, `answered` is called at once, before this returns. Returns false, and never
// calls `answered`, where the display server offers no way to ask ahead. The window owns the
// request: destroyed first, it hears no answer.
//
// Each platform answers in a file of its own (FrameExtents_x11.cpp, FrameExtents_win.cpp,
// FrameExtents_wasm.cpp, FrameExtents_plain.cpp for the others), and no other file of the
// program includes a platform header.
bool RequestFrameExtents(QWidget& window,
                         const std::function<void(std::optional<QMargins>)>& answered);
