#include "EditHistory.h"

#include "TypingValidator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

EditHistory::EditHistory(QLineEdit& edit, TypingValidator& validator)
    : QObject(&edit)
    , edit_(edit)
    , validator_(validator)
{
    edit_.installEventFilter(this);
}

void EditHistory::undo()
{
    if (edit_.isUndoAvailable()) {
        restore(&QLineEdit::undo);
    }
}

void EditHistory::redo()
{
    if (edit_.isRedoAvailable()) {
        restore(&QLineEdit::redo);
    }
}

void EditHistory::restore(void (QLineEdit::*step)())
{
    validator_.setRestoring(true);
    (edit_.*step)();
    validator_.setRestoring(false);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &edit_ && !edit_.isReadOnly()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo)) {
                undo();
                return true;
            }
            if (key->matches(QKeySequence::Redo)) {
                redo();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditHistory::showContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = edit_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own Undo and Redo would call the field's directly.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &EditHistory::undo);
        } else if (action->objectName() == QLatin1String("edit-redo")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &EditHistory::redo);
        }
    }
    menu->popup(globalPosition);
}
