#include "Accessibility.h"

#include "Announcer.h"
#include "AnnouncerAccessible.h"
#include "Panel.h"
#include "Shape.h"
#include "ShapeAccessible.h"
#include "ValueEdit.h"
#include "ValueEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("Shape")) {
        if (auto* shape = qobject_cast<Shape*>(object)) {
            return new ShapeAccessible(shape);
        }
    } else if (className == QLatin1String("Panel")) {
        if (auto* panel = qobject_cast<Panel*>(object)) {
            return new QAccessibleWidget(panel, QAccessible::Pane);
        }
    } else if (className == QLatin1String("ValueEdit")) {
        if (auto* edit = qobject_cast<ValueEdit*>(object)) {
            return new ValueEditAccessible(edit);
        }
    } else if (className == QLatin1String("Announcer")) {
        if (auto* announcer = qobject_cast<Announcer*>(object)) {
            return new AnnouncerAccessible(announcer);
        }
    } else if (className == QLatin1String("QWidget")) {
        // Reached only by classes that no more derived name matched: dialogs, message boxes
        // and Qt's own widgets are taken by their own classes first.
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->isWindow()) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void RenewAccessibleObject(QWidget& widget)
{
    QAccessibleInterface* remembered = QAccessible::queryAccessibleInterface(&widget);
    if (remembered == nullptr) {
        return;
    }
    // The clients drop the old object from its parent's children and fetch the children again
    // when the new one is added.
    QAccessibleEvent removed(&widget, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&removed);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(remembered));
    QAccessibleEvent added(&widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&added);
}
