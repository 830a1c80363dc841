#pragma once

#include "TypingValidator.h"
#include "valuehistory.h"

#include <array>
#include <functional>

#include <QLineEdit>

// The resistor value field. Every change of its text goes through its TypingValidator, whatever
// way it comes, and Undo and Redo are its own: they give back whole states, the text with its
// cursor and selection and the bands drawn with it, and the history survives every edit the
// rules rewrite (Qt's own history is dropped whenever a validator rewrites a text).
//
// It keeps its own modified flag: set by every edit of the user's, including the capitals and
// the typing limit applied to it, and cleared by a text the program writes. Qt's flag would be
// cleared by those same rewrites, and the bands would stop following a typed lower-case letter.
class ValueEdit : public QLineEdit {
    Q_OBJECT

public:
    using Bands = std::array<colourcode::Colour, 4>;

    explicit ValueEdit(QWidget* parent = nullptr);

    // Writes the whole text, whatever the typing limit, and clears the modified flag before
    // the change signal goes out. This is the only way for the program to write the text.
    void setProgramText(const QString& text);
    // QLineEdit's own setText would let the text past the rules as if the user had typed it.
    void setText(const QString&) = delete;
    // True only while the program writes a text: its own, or one that Undo or Redo brings back.
    [[nodiscard]] bool writingProgramText() const { return writingProgramText_; }
    [[nodiscard]] bool userModified() const { return userModified_; }

    [[nodiscard]] int typingLimit() const { return validator_.limit(); }
    void setTypingLimit(int characters) { validator_.setLimit(characters); }

    // How Undo and Redo read and bring back the bands that go with each text.
    void keepBandsInStep(std::function<Bands()> read, std::function<void(const Bands&)> write);

    [[nodiscard]] bool canUndo() const { return history_.canUndo(); }
    [[nodiscard]] bool canRedo() const { return history_.canRedo(); }
    void undo();
    void redo();

    // The text's height in pixels whenever it fits. A longer composed value, such as 98LOADS,
    // is drawn smaller so that it shows whole in the narrow field rather than scrolled to its
    // suffix with the digits out of sight.
    void setTextPixelSize(int pixelSize);

signals:
    // An edit of the user's lost characters to the typing rules (the limit, or characters that
    // never show), after the desktop's beep.
    void refused();

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void fitText();
    void settle();
    void settleSelection();
    void noteUserEdit();
    [[nodiscard]] colourcode::ValueState settledState() const;
    [[nodiscard]] colourcode::ValueState presentState() const;
    void restore(const colourcode::ValueState& state);
    // Writes a text the validator accepts whole.
    void writeText(const QString& text);

    TypingValidator validator_;
    colourcode::ValueHistory history_;
    colourcode::EditKind editKind_ = colourcode::EditKind::Other;
    std::function<Bands()> readBands_;
    std::function<void(const Bands&)> writeBands_;
    // Where the selection's other end stood when the field last settled.
    int settledCursor_ = 0;
    int settledAnchor_ = 0;
    bool userModified_ = false;
    bool writingProgramText_ = false;
    int textPixelSize_ = 0;
};
