#pragma once

#include <QColor>

class QFont;

// Contrast as the Web Content Accessibility Guidelines 2.1 measure it: the ratio of the
// relative luminances of two colours, from 1 (the same) to 21 (black on white).

// What body text needs; text of 24 pixels, or bold of 19, and graphics need less.
constexpr double TextContrast = 4.5;
constexpr double LargeTextContrast = 3.0;
constexpr double GraphicsContrast = 3.0;

// The contrast text in this font needs: text of 24 pixels, or bold text of 19, counts as large.
double MinimumTextContrast(const QFont& font);

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& one, const QColor& other);

// Whether a background is dark enough that light text reads better on it than dark text.
bool IsDark(const QColor& background);

// The wanted colour itself where it stands out from the background by the minimum ratio;
// otherwise the wanted colour mixed towards white (on a dark background) or black, just as far
// as the minimum needs, so that it keeps as much of its hue as it can.
QColor Legible(const QColor& wanted, const QColor& background, double minimum);
