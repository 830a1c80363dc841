#pragma once

// The rules for what reaches the value field from the user, whichever way it comes: typed keys,
// a paste, a drop, an input method or a screen reader. Texts here are code points, one per
// character as a person counts them, so that the typing limit counts an emoji once.
//
// Capitals are left to the caller, which has the toolkit's case tables at hand.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace colourcode {

// True for a character that can never be part of a value shown on one line: control characters
// (tabs and line feeds among them), line and paragraph separators, zero-width and other invisible
// format characters, bidirectional controls, variation selectors and fillers, and code points
// that are no characters at all. Such a character would make the text the user sees differ from
// the text the bands are read from.
[[nodiscard]] bool IsUnshownCharacter(char32_t character);

// The text without its unshown characters.
[[nodiscard]] std::u32string ShownCharacters(std::u32string_view text);

// One edit of the value text: the characters from start up to end of the text before it were
// replaced by the inserted ones.
struct TextEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::u32string inserted;

    friend bool operator==(const TextEdit& left, const TextEdit& right)
    {
        return left.start == right.start && left.end == right.end &&
               left.inserted == right.inserted;
    }
};

// The edit that turned before into after. An insertion replaces the selection (or goes in at the
// cursor when nothing is selected), so where after is that, the edit is read from the selection;
// any other change, such as a character deleted beside the cursor, is read from where the two
// texts differ. The selection is clamped to the text.
[[nodiscard]] TextEdit EditBetween(std::u32string_view before, std::u32string_view after,
                                   std::size_t selectionStart, std::size_t selectionEnd);

// The text an edit leaves and where the cursor stands after it.
struct TypedText {
    std::u32string text;
    std::size_t cursor = 0;

    friend bool operator==(const TypedText& left, const TypedText& right)
    {
        return left.text == right.text && left.cursor == right.cursor;
    }
};

// Applies the typing rules to an edit of before (the edit's range must lie within before): the
// unshown characters are dropped, and the text may then grow only up to the limit, in
// characters. Of an insertion that does not fit, as much of its start is kept as fits beside what
// stays of the text; a text already past the limit (a long composed value) may only shrink.
// Nothing when the edit changes nothing or none of its characters fits.
[[nodiscard]] std::optional<TypedText> ApplyTypingRules(std::u32string_view before,
                                                        const TextEdit& edit, std::size_t limit);

} // namespace colourcode
