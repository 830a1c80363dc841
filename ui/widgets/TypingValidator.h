#pragma once

#include <functional>
#include <optional>

#include <QValidator>

// The one gate through which every change of the value field's text passes, whichever way it
// comes: typed keys, a paste, a drop, the X11 selection, an input method or a screen reader.
// The characters that can never show on one line are dropped, letters become capitals, and the
// text may grow to a limit in characters (code points, so an emoji counts once); an insertion
// that would pass the limit keeps as much of its start as fits. A text the program writes, or a
// state that Undo or Redo brings back, is announced first with expect() and is accepted whole,
// so a composed value longer than the limit is never cut.
//
// Qt's own maximum length cannot serve: it cuts program texts too, and changing it rewrites the
// text. A validator's rewrite still counts as the user's edit.
class TypingValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    [[nodiscard]] int limit() const { return limit_; }
    void setLimit(int characters) { limit_ = characters; }

    // The field's text and selection (or cursor, when start and end are the same) as they stand
    // between edits. Qt passes only the text after an edit; what it replaced is read from these.
    void settle(const QString& text, int selectionStart, int selectionEnd);
    [[nodiscard]] const QString& settledText() const { return settled_; }

    // The next text to validate is accepted whole if it is this one; nothing forgets it.
    void expect(std::optional<QString> text) { expected_ = std::move(text); }

    // Called whenever an edit loses characters to the rules: past the limit, or unshown.
    void onRefusal(std::function<void()> refused) { refused_ = std::move(refused); }

    State validate(QString& input, int& position) const override;

private:
    int limit_ = 32767;
    QString settled_;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    // Also the text of the validator's own rewrite, which Qt validates once more.
    mutable std::optional<QString> expected_;
    std::function<void()> refused_;
};
