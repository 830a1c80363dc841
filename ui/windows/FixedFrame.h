#pragma once

#include <Qt>

// What a window of fixed size adds to its flags for the window system to give it a fixed
// frame. Qt gives a window on Windows a resizing frame unless told otherwise, whatever its
// size: Windows would show resize cursors at its edges, and a window manager under Wine would
// let it be maximised. Elsewhere a fixed size is all the window manager needs to know.
//
// Each platform answers in a file of its own (FixedFrame_win.cpp, FixedFrame_plain.cpp for the
// others).
Qt::WindowFlags FixedFrameFlags();
