#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// A label at a fixed place in the windows' typeface. Should the caption need more room than
// the layout gives it, the label grows away from the edge its text is aligned to, so nothing
// is ever clipped and a right-aligned figure keeps its right edge.
QLabel* MakeLabel(const QString& name, const QString& caption, const QRect& geometry, int pixelSize,
                  QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
