#pragma once

#include <optional>

#include <QMargins>

class QWidget;

// The frame the window manager will put round a window that is not mapped yet, as far as the
// display server lets a program ask ahead; nothing where it cannot tell. Each platform answers
// in a file of its own (FrameExtents_x11.cpp), and the rest of the program includes no
// platform header. Waits a few milliseconds at most.
std::optional<QMargins> RequestFrameExtents(QWidget& window);
