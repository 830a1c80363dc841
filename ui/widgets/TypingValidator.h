#pragma once

#include <QValidator>

// Shapes what the user types into the value field: letters become capitals and the text may
// grow to a limit in characters (code points, so an emoji counts once). A paste that would pass
// the limit keeps as much of its start as fits. A text the program writes is announced first
// with expect() and is accepted whole, so a composed value longer than the limit is never cut.
//
// Qt's own maximum length cannot serve: it cuts program texts too, and changing it rewrites the
// text. A validator's rewrite still counts as the user's edit.
class TypingValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    [[nodiscard]] int limit() const { return limit_; }
    void setLimit(int characters) { limit_ = characters; }

    void expect(const QString& programText) { current_ = programText; }
    // While set, a text brought back by Undo or Redo is accepted whole (see EditHistory).
    void setRestoring(bool restoring) { restoring_ = restoring; }

    State validate(QString& input, int& position) const override;

private:
    int limit_ = 32767;
    bool restoring_ = false;
    // The text before the edit under validation: Qt passes only the text after it.
    mutable QString current_;
};
