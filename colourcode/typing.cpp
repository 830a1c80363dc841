#include "typing.h"

#include <algorithm>
#include <array>

namespace colourcode {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The C0 and C1 control characters (tab, line feed and carriage return among them); Unicode's
// default-ignorable code points, which are drawn as nothing (zero-width spaces and joiners, the
// bidirectional marks, embeddings and isolates, the soft hyphen, variation selectors, fillers and
// tags); the line and paragraph separators; the invisible annotation and hieroglyph format
// controls; and code points that are no characters at all: the surrogates, halves of UTF-16
// pairs that stand alone only in broken text, and the noncharacters of the Arabic Presentation
// Forms block. In ascending order.
constexpr std::array<Range, 22> Unshown = {{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xD800, 0xDFFF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsNoncharacter(char32_t character)
{
    // The last two code points of every plane.
    return (character & 0xFFFEU) == 0xFFFEU;
}

std::size_t CommonPrefix(std::u32string_view left, std::u32string_view right)
{
    const auto limit = std::min(left.size(), right.size());
    std::size_t length = 0;
    while (length < limit && left[length] == right[length]) {
        ++length;
    }
    return length;
}

} // namespace

bool IsUnshownCharacter(char32_t character)
{
    if (character > LastCodePoint || IsNoncharacter(character)) {
        return true;
    }
    return std::any_of(Unshown.begin(), Unshown.end(), [character](const Range& range) {
        return character >= range.first && character <= range.last;
    });
}

std::u32string ShownCharacters(std::u32string_view text)
{
    std::u32string shown;
    shown.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(shown),
                 [](char32_t character) { return !IsUnshownCharacter(character); });
    return shown;
}

TextEdit EditBetween(std::u32string_view before, std::u32string_view after,
                     std::size_t selectionStart, std::size_t selectionEnd)
{
    const std::size_t start = std::min(selectionStart, before.size());
    const std::size_t end = std::clamp(selectionEnd, start, before.size());
    const std::size_t kept = start + (before.size() - end);
    if (after.size() >= kept && after.substr(0, start) == before.substr(0, start) &&
        after.substr(after.size() - (before.size() - end)) == before.substr(end)) {
        return {start, end, std::u32string(after.substr(start, after.size() - kept))};
    }
    // Not an insertion over the selection: the smallest range in which the texts differ.
    const std::size_t prefix = CommonPrefix(before, after);
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return {prefix, before.size() - suffix,
            std::u32string(after.substr(prefix, after.size() - prefix - suffix))};
}

std::optional<TypedText> ApplyTypingRules(std::u32string_view before, const TextEdit& edit,
                                          std::size_t limit)
{
    std::u32string inserted = ShownCharacters(edit.inserted);
    const std::size_t removed = edit.end - edit.start;
    if (inserted.empty() && removed == 0) {
        return std::nullopt;
    }
    if (!inserted.empty()) {
        const std::size_t remaining = before.size() - removed;
        const std::size_t room = limit > remaining ? limit - remaining : 0;
        if (room == 0) {
            // A key that cannot go in leaves the selection it was typed over, too.
            return std::nullopt;
        }
        inserted.resize(std::min(inserted.size(), room));
    }
    TypedText result;
    result.text.reserve(before.size() - removed + inserted.size());
    result.text.append(before.substr(0, edit.start))
        .append(inserted)
        .append(before.substr(edit.end));
    result.cursor = edit.start + inserted.size();
    return result;
}

} // namespace colourcode
