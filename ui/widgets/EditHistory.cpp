#include "EditHistory.h"

#include "TypingValidator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>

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
    // The menu's own Undo and Redo call the field's slots directly: they are known by that.
    // Qt makes those connections by the slots' names, so they are undone by their meta-methods.
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    const QMetaObject& lineEdit = QLineEdit::staticMetaObject;
    const QMetaMethod undoSlot = lineEdit.method(lineEdit.indexOfSlot("undo()"));
    const QMetaMethod redoSlot = lineEdit.method(lineEdit.indexOfSlot("redo()"));
    for (QAction* action : menu->actions()) {
        if (disconnect(action, triggered, &edit_, undoSlot)) {
            connect(action, &QAction::triggered, this, &EditHistory::undo);
        } else if (disconnect(action, triggered, &edit_, redoSlot)) {
            connect(action, &QAction::triggered, this, &EditHistory::redo);
        }
    }
    menu->popup(globalPosition);
}
