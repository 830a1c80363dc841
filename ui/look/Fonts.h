#pragma once

#include <QFont>

// The windows' typeface at a height in pixels: Liberation Sans, which keeps the metrics of the
// sans-serif the layout was drawn for; where it is missing, the desktop's font configuration
// gives a font with the same metrics.
QFont UiFont(int pixelSize);
