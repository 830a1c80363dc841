/*
 * Converts text between UTF-16 units and code points, and maps positions between a text and its
 * shown form. Both directions keep a lone surrogate as one unit, so a text survives the round trip
 * unchanged. The position counts rest on the same reading of surrogate pairs, so the functions
 * must change together.
 */
#include "ValueCharacters.h"

#include "typing.h"

#include <algorithm>

namespace {

constexpr char32_t LastOfTheBasicPlane = 0xFFFF;

// How many UTF-16 units the code point takes, as CodePoints read it.
int UnitsOf(char32_t character)
{
    return character > LastOfTheBasicPlane ? 2 : 1;
}

} // namespace

std::u32string CodePoints(QStringView text)
{
    std::u32string characters;
    characters.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text.at(index);
        // The bounds test comes first, so a high surrogate at the very end is kept alone instead
        // of reading past the text.
        if (unit.isHighSurrogate() && index + 1 < text.size() &&
            text.at(index + 1).isLowSurrogate()) {
            characters.push_back(QChar::surrogateToUcs4(unit, text.at(index + 1)));
            ++index;
        } else {
            characters.push_back(unit.unicode());
        }
    }
    return characters;
}

QString FromCodePoints(std::u32string_view characters)
{
    QString text;
    text.reserve(static_cast<qsizetype>(characters.size()));
    for (const char32_t character : characters) {
        // Unlike QString::fromUcs4, keeps a lone surrogate as it is.
        if (UnitsOf(character) == 2) {
            text.append(QChar::highSurrogate(character)).append(QChar::lowSurrogate(character));
        } else {
            text.append(QChar(static_cast<char16_t>(character)));
        }
    }
    return text;
}

std::size_t CharactersBefore(QStringView text, int position)
{
    const auto end = std::clamp<qsizetype>(position, 0, text.size());
    std::size_t count = 0;
    qsizetype units = 0;
    for (const char32_t character : CodePoints(text)) {
        units += UnitsOf(character);
        // With one letter followed by an emoji, position 2 falls inside the pair: the units reach
        // 1, then 3, so the count is 1; position 3 gives 2.
        if (units > end) {
            break;
        }
        ++count;
    }
    return count;
}

ShownText::ShownText(QStringView original)
{
    positions_.reserve(original.size() + 1);
    for (const char32_t character : CodePoints(original)) {
        // Both halves of a pair map to where the pair starts. A dropped character between two
        // letters gives the positions 0, 1, 1, 2.
        for (int unit = 0; unit < UnitsOf(character); ++unit) {
            positions_.append(static_cast<int>(text_.size()));
        }
        if (colourcode::IsUnshownCharacter(character)) {
            droppedAny_ = true;
        } else {
            text_.append(FromCodePoints(std::u32string_view(&character, 1)));
        }
    }
    // The entry for the end of the text keeps the list from being empty, which the clamp in
    // positionOf needs.
    positions_.append(static_cast<int>(text_.size()));
}

int ShownText::positionOf(int originalPosition) const
{
    const auto last = static_cast<int>(positions_.size()) - 1;
    return positions_.at(std::clamp(originalPosition, 0, last));
}
