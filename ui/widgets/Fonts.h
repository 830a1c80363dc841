#pragma once

#include <QFont>

// The windows' typeface at a height in pixels: Liberation Sans, which keeps the metrics of the
// sans-serif the layout was drawn for, with close relatives as fallbacks.
QFont UiFont(int pixelSize);
