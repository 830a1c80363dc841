#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

// The keyboard of a radio group as desktop dialogs have it: Tab enters the group on its
// selected item (the first when none is selected), and the arrow keys select the next or the
// previous item together with the focus, wrapping round at the ends. Space still selects.
//
// Qt's exclusive groups narrow the Tab stop to the selected item only once one of their items
// has had the focus, and their arrow keys move the selection only from a selected item.
class RadioKeyboard : public QObject {
    Q_OBJECT

public:
    // Parented to the widget that holds the items.
    RadioKeyboard(QButtonGroup& items, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTabStopOnSelection();
    void selectStep(QAbstractButton& from, int step);

    QButtonGroup& items_;
};
