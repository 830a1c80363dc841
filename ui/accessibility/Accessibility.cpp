#include "Accessibility.h"

#include "Announcer.h"
#include "AnnouncerAccessible.h"
#include "Bevel.h"
#include "Panel.h"
#include "RadioItemAccessible.h"
#include "Shape.h"
#include "ShapeAccessible.h"
#include "ValueEdit.h"
#include "ValueEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QRadioButton>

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
    } else if (className == QLatin1String("Bevel")) {
        if (auto* bevel = qobject_cast<Bevel*>(object)) {
            return new QAccessibleWidget(bevel, QAccessible::Client);
        }
    } else if (className == QLatin1String("QRadioButton")) {
        if (auto* item = qobject_cast<QRadioButton*>(object)) {
            return new RadioItemAccessible(item);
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

// Renews the objects of its window each time the window is shown: its controls are shown by
// then, so that the new objects are read as showing and visible.
class RenewalOnShowing : public QObject {
public:
    explicit RenewalOnShowing(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            RenewAccessibleObject(window_);
            const QList<QWidget*> controls = window_.findChildren<QWidget*>();
            for (QWidget* control : controls) {
                RenewAccessibleObject(*control);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool Installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    Q_UNUSED(Installed);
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

void RenewAccessibleObjectsOnEveryShowing(QWidget& window)
{
    new RenewalOnShowing(window);
}
