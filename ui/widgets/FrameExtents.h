#pragma once

#include <optional>

#include <QMargins>

class QWidget;

// The frame the window manager will put round a window that is not mapped yet, as X11 window
// managers tell on request (_NET_REQUEST_FRAME_EXTENTS); nothing where the display server is
// not X11 or its window manager does not answer. Waits a few milliseconds at most.
std::optional<QMargins> RequestFrameExtents(QWidget& window);
