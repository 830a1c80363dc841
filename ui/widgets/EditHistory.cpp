#include "EditHistory.h"

#include "ValueEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Later Qt versions give the menu's actions these object names; every Qt 6 version gives them
// these captions, translated in the line edit's context, with the shortcut after a tab.
struct MenuStep {
    const char* objectName;
    const char* caption;
    void (ValueEdit::*step)();
    bool (ValueEdit::*available)() const;
};

constexpr MenuStep Undo{"edit-undo", "&Undo", &ValueEdit::undo, &ValueEdit::canUndo};
constexpr MenuStep Redo{"edit-redo", "&Redo", &ValueEdit::redo, &ValueEdit::canRedo};

QAction* FindAction(const QMenu& menu, const MenuStep& wanted)
{
    const QList<QAction*> actions = menu.actions();
    for (QAction* action : actions) {
        if (action->objectName() == QLatin1String(wanted.objectName)) {
            return action;
        }
    }
    const QString caption = QCoreApplication::translate("QLineEdit", wanted.caption);
    for (QAction* action : actions) {
        if (action->text().section(u'\t', 0, 0) == caption) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

EditHistory::EditHistory(ValueEdit& edit)
    : QObject(&edit)
    , edit_(edit)
{
    edit_.installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &edit_ && !edit_.isReadOnly()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo)) {
                edit_.undo();
                return true;
            }
            if (key->matches(QKeySequence::Redo)) {
                edit_.redo();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditHistory::routeMenu(QMenu& menu, ValueEdit& edit)
{
    for (const MenuStep& wanted : {Undo, Redo}) {
        QAction* action = FindAction(menu, wanted);
        if (action == nullptr) {
            continue;
        }
        // Whether Qt connected the action by the slot's name or by a pointer to it, this
        // removes the connection to the field.
        QObject::disconnect(action, &QAction::triggered, &edit, nullptr);
        QObject::connect(action, &QAction::triggered, &edit, wanted.step);
        action->setEnabled((edit.*wanted.available)());
    }
}

void EditHistory::showContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = edit_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    routeMenu(*menu, edit_);
    menu->popup(globalPosition);
}
