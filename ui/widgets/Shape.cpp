#include "Shape.h"

#include "Contrast.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

QColor ToQColor(colourcode::Colour colour)
{
    constexpr colourcode::Colour Byte = 0xFF;
    return {static_cast<int>(colour & Byte), static_cast<int>((colour >> 8U) & Byte),
            static_cast<int>((colour >> 16U) & Byte)};
}

Shape::Shape(Kind kind, const QString& name, const QRect& geometry, colourcode::Colour fill,
             QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , fill_(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    pressTimer_.setSingleShot(true);
    pressTimer_.setInterval(0);
    connect(&pressTimer_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            press();
        }
    });
}

void Shape::setFillColour(colourcode::Colour colour)
{
    if (colour != fill_) {
        fill_ = colour;
        update();
    }
}

void Shape::spokenNameChanged()
{
    // Only a listening screen reader reads the name; for nobody else is it worked out.
    if (name_ && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Shape::paintEvent(QPaintEvent* /*event*/)
{
    // The outline is filled rather than stroked so that it covers whole device pixels at any
    // scale and stays crisp.
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, outlineColour());
    painter.fillRect(area.adjusted(1, 1, -1, -1), ToQColor(fill_));
}

QColor Shape::outlineColour() const
{
    // The bands lie on the body, where black always stands out; the body and the leads lie on
    // the window, where a dark palette would swallow a black outline.
    if (kind_ == Kind::Band) {
        return Qt::black;
    }
    return Legible(Qt::black, palette().color(QPalette::Window), GraphicsContrast);
}

void Shape::press()
{
    if (kind_ == Kind::Band) {
        emit pressed();
    }
}

void Shape::pressSoon()
{
    pressTimer_.start();
}

void Shape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press();
}
