/*
 * Presents an Announcer to the accessibility clients as a childless notification whose name is
 * read from the announcer at each query, so no copy can go stale.
 */
#include "AnnouncerAccessible.h"

#include "Announcer.h"

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleObject(announcer)
{
}

QAccessibleInterface* AnnouncerAccessible::parent() const
{
    // The announcer is a QObject child of its window, so the object's parent is that window.
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface* AnnouncerAccessible::child(int /*index*/) const
{
    return nullptr;
}

int AnnouncerAccessible::childCount() const
{
    return 0;
}

int AnnouncerAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    // The answer for "not a child", in keeping with a child count of 0.
    return -1;
}

QString AnnouncerAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Name) {
        return static_cast<const Announcer*>(object())->text();
    }
    return {};
}

QAccessible::Role AnnouncerAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AnnouncerAccessible::state() const
{
    return {};
}
