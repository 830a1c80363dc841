/*
 * Adjusts what QAccessibleWidget reports for a radio button: each override but the name's starts
 * from or falls back to the base result, and reads the live button through item().
 */
#include "RadioItemAccessible.h"

#include <QRadioButton>

RadioItemAccessible::RadioItemAccessible(QRadioButton* item)
    : QAccessibleWidget(item, QAccessible::RadioButton)
{
}

QRadioButton* RadioItemAccessible::item() const
{
    return static_cast<QRadioButton*>(widget());
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
RadioItemAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // The second member is a set of flags, so this drops each relation that includes Label, even
    // when the caller asked for labels.
    related.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return related;
}

QString RadioItemAccessible::text(QAccessible::Text textType) const
{
    // A name set explicitly on the button wins over its caption.
    if (textType == QAccessible::Name && item()->accessibleName().isEmpty()) {
        // An access key is shown, never spoken.
        QString caption = item()->text();
        return caption.remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(textType);
}

QAccessible::State RadioItemAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = item()->isChecked();
    return state;
}

QStringList RadioItemAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (item()->isEnabled()) {
        names.prepend(toggleAction());
    }
    return names;
}

void RadioItemAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction()) {
        // Checked again because the button may have been disabled since the client read
        // actionNames; the request then ends here without effect.
        if (item()->isEnabled()) {
            item()->toggle();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
