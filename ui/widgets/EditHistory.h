#pragma once

#include <QObject>

class QLineEdit;
class TypingValidator;

// Undo and Redo in a field whose typing is shaped by a TypingValidator, by their keys and from
// the context menu, without switching the rules off.
//
// Qt validates a text brought back by Undo or Redo as if it had just been typed over the
// present one. The validator cannot tell it apart from an insertion, refuses a restored text
// past the typing limit (a composed value such as 2200K), and Qt then keeps it marked invalid
// and stops holding later edits to the rules. Every text in the history was once accepted by
// the rules or written by the program (writing a text clears the history), so a restored text
// is accepted whole and judged from then on as the field's present text.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // Parented to the field.
    EditHistory(QLineEdit& edit, TypingValidator& validator);

    void undo();
    void redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore(void (QLineEdit::*step)());
    void showContextMenu(const QPoint& globalPosition);

    QLineEdit& edit_;
    TypingValidator& validator_;
};
