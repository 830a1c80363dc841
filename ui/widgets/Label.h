#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QLabel;
class QWidget;

// A label at a fixed place in the windows' typeface. Should the caption need more room than
// the layout gives it, the label grows away from the edge its text is aligned to, so nothing
// is ever clipped and a right-aligned figure keeps its right edge.
QLabel* MakeLabel(const QString& name, const QString& caption, const QRect& geometry, int pixelSize,
                  QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Gives a label a text colour of its own. Where that colour would not stand out from the window
// behind it (navy on a dark palette), the label shows it lightened just enough to be read.
void SetTextColour(QLabel& label, const QColor& colour);
