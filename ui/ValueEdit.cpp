#include "ValueEdit.h"

ValueEdit::ValueEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(&validator_);
    // textEdited, which only the user's edits raise, goes out before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { userModified_ = true; });
}

void ValueEdit::setProgramText(const QString& text)
{
    userModified_ = false;
    validator_.expect(text);
    setText(text);
}
