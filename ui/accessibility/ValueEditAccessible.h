#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class ValueEdit;

// What a screen reader sees of the value field: an editable text that reads whole, and whose
// edits count as the user's.
//
// Qt's own line-edit interface gives each character a text-attribute run that ends where it
// starts; Orca builds the line it speaks from those runs and so dropped the value's last
// character ("220" for 2200). Here one run covers the whole text, which has one style.
//
// The labels beside the field lead to it (its caption by Alt+V, the figure and the ohm sign by a
// click), but a screen reader names a field after the first label that claims it, and the
// caption is shortened to fit where the field's name is not ("Widerstand" for
// "Widerstandswert"): the field keeps its own name and is labelled by none of them.
//
// While the program writes the value (after a choice in a dialog) the field sends no events:
// the focus comes back to it as the dialog closes and the screen reader reads the new value
// then, and Orca would read a text inserted just after Return a second time.
//
// An edit made through this interface (setting the value, inserting, deleting or replacing
// text) goes through the field as if typed: the letters become capitals, the typing limit
// holds, the modified flag is set and the bands follow. While a modal window of the program is
// open the field takes no edits, as it takes no keys.
class ValueEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit ValueEditAccessible(ValueEdit* edit);

    [[nodiscard]] bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text textType, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] ValueEdit* edit() const;
};
