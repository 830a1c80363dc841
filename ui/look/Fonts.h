#pragma once

#include <QFont>

// The windows' typeface at a height in pixels: Liberation Sans, which keeps the metrics of the
// sans-serif the layout was drawn for; where it is missing, the desktop's font configuration
// gives a font with the same metrics.
QFont UiFont(int pixelSize);

// Makes sure the program's texts show in that typeface on a system that has no such font
// configuration: where the program brings the typeface along, it registers it, and has the
// texts that Qt shows in faces of the system's choosing (the warning box, the tooltips, the
// context menu) take it too, since those faces may be missing as well. Where the system
// provides the typeface, it does nothing. Once, with the application object made and before any
// window is.
//
// Each platform does this in a file of its own (Fonts_win.cpp, Fonts_wasm.cpp, Fonts_plain.cpp
// for those whose font configuration provides the typeface).
void InstallProgramTypeface();

// The sizes the forms were laid out in, in pixels: the main window's own font and the About
// box's, and the main window's captions and value with the selection dialogs, all text.
inline constexpr int FormFontSize = 11;
inline constexpr int TextFontSize = 13;
