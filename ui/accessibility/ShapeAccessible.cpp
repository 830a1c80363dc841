#include "ShapeAccessible.h"

#include "Shape.h"

namespace {

QAccessible::Role RoleOf(const Shape& shape)
{
    return shape.kind() == Shape::Kind::Band ? QAccessible::Button : QAccessible::Graphic;
}

// A hidden band takes no mouse presses, so it offers no press either.
bool IsPressable(const Shape& shape)
{
    return shape.kind() == Shape::Kind::Band && shape.isVisible();
}

} // namespace

ShapeAccessible::ShapeAccessible(Shape* shape)
    : QAccessibleWidget(shape, RoleOf(*shape))
{
}

Shape* ShapeAccessible::shape() const
{
    return static_cast<Shape*>(widget());
}

QString ShapeAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Name) {
        if (QString name = shape()->spokenName(); !name.isEmpty()) {
            return name;
        }
    }
    return QAccessibleWidget::text(textType);
}

QStringList ShapeAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (IsPressable(*shape())) {
        names.prepend(pressAction());
    }
    return names;
}

void ShapeAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && IsPressable(*shape())) {
        // A press opens a modal dialog. Run from the event loop, as Qt's own buttons do, so
        // that the screen reader's call returns at once instead of waiting for the dialog
        // to close.
        shape()->pressSoon();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
