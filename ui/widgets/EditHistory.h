#pragma once

#include <QObject>

class QMenu;
class ValueEdit;

// Routes Undo and Redo in the value field, by their keys and from the context menu, to the
// field's own history, which gives back whole states and keeps the typing rules (see ValueEdit).
// Qt's line edit would otherwise undo from its own history, which forgets every edit that the
// rules rewrote and knows nothing of the bands.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // Parented to the field.
    explicit EditHistory(ValueEdit& edit);

    // Points the menu's Undo and Redo at the field's history, however this Qt version made
    // them and connected them.
    static void routeMenu(QMenu& menu, ValueEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPosition);

    ValueEdit& edit_;
};
