/*
 * Presents shapes to assistive technology: Qt asks the installed factory for an interface, and a
 * shape gets one whose role follows its kind. Listing the press action and carrying it out share
 * one test, so a band hidden between the two is not pressed.
 */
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

QAccessibleInterface* CreateShapeAccessible(const QString& className, QObject* object)
{
    // Qt tries an object's own class name, then those of its base classes; null leaves the object
    // to other factories.
    if (className == QLatin1String("Shape")) {
        if (auto* shape = qobject_cast<Shape*>(object)) {
            return new ShapeAccessible(shape);
        }
    }
    return nullptr;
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
        shape()->press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void InstallShapeAccessibility()
{
    // The static's initialiser runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateShapeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
