#pragma once

// The value field's text as characters (code points), as the typing rules count them, rather than
// the UTF-16 units that Qt counts.

#include <cstddef>
#include <string>
#include <string_view>

#include <QList>
#include <QString>

// A surrogate standing alone, as only broken text holds, stays one code point of its own.
[[nodiscard]] std::u32string CodePoints(QStringView text);
[[nodiscard]] QString FromCodePoints(std::u32string_view characters);
// How many characters begin before a position in UTF-16 units; a position inside a surrogate
// pair counts the pair as after it.
[[nodiscard]] std::size_t CharactersBefore(QStringView text, int position);

// A text without the characters that can never show on one line (see colourcode's typing
// rules), with a way to find where a position of the original text lands in it.
class ShownText {
public:
    explicit ShownText(QStringView original);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] bool droppedAny() const { return droppedAny_; }
    // The position in the shown text of a position in the original, in UTF-16 units; positions
    // outside the original are clamped to it.
    [[nodiscard]] int positionOf(int originalPosition) const;

private:
    QString text_;
    // For each position of the original, from 0 to its length, the position in the text.
    QList<int> positions_;
    bool droppedAny_ = false;
};
