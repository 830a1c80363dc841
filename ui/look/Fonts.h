#pragma once

#include <QFont>

// The windows' typeface at a height in pixels: Liberation Sans, which keeps the metrics of the
// sans-serif the layout was drawn for; where it is missing, the desktop's font configuration
// gives a font with the same metrics.
QFont UiFont(int pixelSize);

// The sizes the forms were laid out in, in pixels: the main window's own font and the About
// box's, and the main window's captions and value with the selection dialogs, all text.
inline constexpr int FormFontSize = 11;
inline constexpr int TextFontSize = 13;
