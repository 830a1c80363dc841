/*
 * Filters the key presses of the group's items and turns an arrow key into a newly checked item
 * that then takes the focus. Checking it makes the group emit idToggled, which moves the Tab stop
 * along, so selections made by mouse or by code keep the stop right too.
 */
#include "RadioKeyboard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

RadioKeyboard::RadioKeyboard(QButtonGroup& items, QObject* parent)
    : QObject(parent)
    , items_(items)
{
    // Items added to the group later would get no filter, so the group must be filled first.
    for (QAbstractButton* item : items_.buttons()) {
        item->installEventFilter(this);
    }
    connect(&items_, &QButtonGroup::idToggled, this, &RadioKeyboard::keepTabStopOnSelection);
    keepTabStopOnSelection();
}

void RadioKeyboard::keepTabStopOnSelection()
{
    const QList<QAbstractButton*> items = items_.buttons();
    if (items.isEmpty()) {
        return;
    }
    QAbstractButton* stop =
        items_.checkedButton() != nullptr ? items_.checkedButton() : items.first();
    for (QAbstractButton* item : items) {
        // ClickFocus takes an item out of the Tab chain but still lets the mouse or setFocus()
        // reach it.
        item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* item = qobject_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric keypad carry KeypadModifier, so it is ignored here; with Shift, Ctrl
    // or Alt the key goes on unhandled.
    if (item == nullptr || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QObject::eventFilter(watched, event);
    }
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        selectStep(*item, 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        selectStep(*item, -1);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void RadioKeyboard::selectStep(QAbstractButton& from, int step)
{
    const QList<QAbstractButton*> items = items_.buttons();
    const auto count = items.size();
    const auto index = items.indexOf(&from);
    if (index < 0) {
        return;
    }
    // Adding count keeps the sum from going negative: of 10 items, a step of -1 from 0 gives 9,
    // and +1 from 9 gives 0.
    QAbstractButton* next = items.at((index + step + count) % count);
    // Selected before it takes the focus, so that a screen reader announces it as selected.
    next->setChecked(true);
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
