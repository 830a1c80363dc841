#pragma once

#include "TypingValidator.h"

#include <QLineEdit>

// The resistor value field. It keeps its own modified flag: set by every edit of the user's,
// including the capitals and the typing limit applied to it, and cleared by a text the program
// writes. Qt's flag would be cleared by those same rewrites, and the bands would stop
// following a typed lower-case letter.
class ValueEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueEdit(QWidget* parent = nullptr);

    // Writes the whole text, whatever the typing limit, and clears the modified flag before
    // the change signal goes out.
    void setProgramText(const QString& text);
    [[nodiscard]] bool userModified() const { return userModified_; }

    [[nodiscard]] int typingLimit() const { return validator_.limit(); }
    void setTypingLimit(int characters) { validator_.setLimit(characters); }

    // The text's height in pixels whenever it fits. A longer composed value, such as 98LOADS,
    // is drawn smaller so that it shows whole in the narrow field rather than scrolled to its
    // suffix with the digits out of sight.
    void setTextPixelSize(int pixelSize);

private:
    void fitText();

    TypingValidator validator_;
    bool userModified_ = false;
    int textPixelSize_ = 0;
};
