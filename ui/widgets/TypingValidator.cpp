#include "TypingValidator.h"

#include "ValueCharacters.h"
#include "typing.h"

#include <algorithm>
#include <string>
#include <utility>

void TypingValidator::settle(const QString& text, int selectionStart, int selectionEnd)
{
    settled_ = text;
    selectionStart_ = selectionStart;
    selectionEnd_ = selectionEnd;
}

QValidator::State TypingValidator::validate(QString& input, int& position) const
{
    if (const std::optional<QString> expected = std::exchange(expected_, std::nullopt);
        expected && input == *expected) {
        return Acceptable;
    }
    // No edit, or one that gives back the text as it was (a character typed over itself, or Qt
    // asking whether the present text is acceptable).
    if (input == settled_) {
        return Acceptable;
    }
    const std::u32string before = CodePoints(settled_);
    colourcode::TextEdit edit = colourcode::EditBetween(before, CodePoints(input),
                                                        CharactersBefore(settled_, selectionStart_),
                                                        CharactersBefore(settled_, selectionEnd_));
    for (char32_t& character : edit.inserted) {
        character = QChar::toUpper(character);
    }
    const std::optional<colourcode::TypedText> typed =
        colourcode::ApplyTypingRules(before, edit, static_cast<std::size_t>(std::max(limit_, 0)));
    const std::size_t kept = typed ? typed->cursor - edit.start : 0;
    if (kept < edit.inserted.size() && refused_) {
        refused_();
    }
    if (!typed) {
        // Qt then puts back the text and selection as they were before the edit.
        return Invalid;
    }
    const QString result = FromCodePoints(typed->text);
    // Where the rules left the text as it was, the cursor stays where Qt put it: two texts can
    // differ in more than one place, as when a backspace takes one of two equal characters.
    if (result != input) {
        expected_ = result;
        input = result;
        const std::u32string_view head = std::u32string_view(typed->text).substr(0, typed->cursor);
        position = static_cast<int>(FromCodePoints(head).size());
    }
    return Acceptable;
}
