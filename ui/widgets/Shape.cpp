#include "Shape.h"

#include "ShapeAccessible.h"

#include <QMouseEvent>
#include <QPainter>

QColor ToQColor(colourcode::Colour colour)
{
    constexpr colourcode::Colour byte = 0xFF;
    return {static_cast<int>(colour & byte), static_cast<int>((colour >> 8U) & byte),
            static_cast<int>((colour >> 16U) & byte)};
}

Shape::Shape(Kind kind, const QString& name, const QRect& geometry, colourcode::Colour fill,
             QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , fill_(fill)
{
    InstallShapeAccessibility();
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::setFillColour(colourcode::Colour colour)
{
    if (colour != fill_) {
        fill_ = colour;
        update();
    }
}

void Shape::paintEvent(QPaintEvent* /*event*/)
{
    // The outline is filled rather than stroked so that it covers whole device pixels at any
    // scale and stays crisp.
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::black);
    painter.fillRect(area.adjusted(1, 1, -1, -1), ToQColor(fill_));
}

void Shape::press()
{
    if (kind_ == Kind::Band) {
        emit pressed();
    }
}

void Shape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press();
}
