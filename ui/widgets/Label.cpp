/*
 * Measures the finished label, font included, and enlarges the given rectangle where the caption
 * needs more.
 */
#include "Label.h"

#include "Fonts.h"

#include <algorithm>

#include <QLabel>

QLabel* MakeLabel(const QString& name, const QString& caption, const QRect& geometry, int pixelSize,
                  QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(UiFont(pixelSize));
    label->setAlignment(alignment);

    QRect area = geometry;
    const QSize needed = label->sizeHint();
    area.setHeight(std::max(area.height(), needed.height()));
    const int width = std::max(area.width(), needed.width());
    if (alignment.testFlag(Qt::AlignRight)) {
        // QRect::right() is left + width - 1: a label from 100 to 149 that needs 70 pixels starts
        // at 80.
        area.setLeft(area.right() + 1 - width);
    } else {
        area.setWidth(width);
    }
    label->setGeometry(area);
    return label;
}
