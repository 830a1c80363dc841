/*
 * Checks the rules that shape what a user types into the value field. EditBetween works out from
 * the texts before and after, and the old selection, which range was replaced by what.
 * ApplyTypingRules takes that edit, drops unshown characters, cuts the insertion to the room left
 * under the limit and returns the new text with its cursor, or nothing when the edit is refused.
 * Tables cover single cases of each step, and a random test at the end runs the steps in sequence
 * and checks properties that must hold for whatever they return.
 */
#include "typing.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>

using namespace colourcode;

struct CharacterCase {
    const char* name;
    char32_t character;
    bool unshown;

    friend std::ostream& operator<<(std::ostream& out, const CharacterCase& param)
    {
        return out << param.name;
    }
};

class UnshownCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(UnshownCharacter, IsToldApartFromPrintableOnes)
{
    EXPECT_EQ(IsUnshownCharacter(GetParam().character), GetParam().unshown);
}

const auto CharacterName = [](const testing::TestParamInfo<CharacterCase>& info) {
    return info.param.name;
};

// The surrogate and the value past the last code point are made by casts, because the language
// does not allow them as universal character names in a literal.
INSTANTIATE_TEST_SUITE_P(
    Dropped, UnshownCharacter,
    testing::Values(CharacterCase{"Null", U'\0', true}, CharacterCase{"Tab", U'\t', true},
                    CharacterCase{"LineFeed", U'\n', true},
                    CharacterCase{"CarriageReturn", U'\r', true},
                    CharacterCase{"Escape", U'\x1B', true}, CharacterCase{"Delete", U'\x7F', true},
                    CharacterCase{"NextLine", U'\u0085', true},
                    CharacterCase{"LastC1Control", U'\u009F', true},
                    CharacterCase{"SoftHyphen", U'\u00AD', true},
                    CharacterCase{"CombiningGraphemeJoiner", U'\u034F', true},
                    CharacterCase{"ArabicLetterMark", U'\u061C', true},
                    CharacterCase{"HangulChoseongFiller", U'\u115F', true},
                    CharacterCase{"MongolianVowelSeparator", U'\u180E', true},
                    CharacterCase{"ZeroWidthSpace", U'\u200B', true},
                    CharacterCase{"ZeroWidthJoiner", U'\u200D', true},
                    CharacterCase{"RightToLeftMark", U'\u200F', true},
                    CharacterCase{"LineSeparator", U'\u2028', true},
                    CharacterCase{"ParagraphSeparator", U'\u2029', true},
                    CharacterCase{"RightToLeftOverride", U'\u202E', true},
                    CharacterCase{"WordJoiner", U'\u2060', true},
                    CharacterCase{"PopDirectionalIsolate", U'\u2069', true},
                    CharacterCase{"HangulFiller", U'\u3164', true},
                    CharacterCase{"VariationSelector16", U'\uFE0F', true},
                    CharacterCase{"ByteOrderMark", U'\uFEFF', true},
                    CharacterCase{"InterlinearAnnotationAnchor", U'\uFFF9', true},
                    CharacterCase{"Noncharacter", U'\uFFFF', true},
                    CharacterCase{"NoncharacterInArabicForms", U'\uFDD0', true},
                    CharacterCase{"LoneSurrogate", static_cast<char32_t>(0xD800), true},
                    CharacterCase{"EgyptianFormatControl", U'\U00013430', true},
                    CharacterCase{"ShorthandFormatControl", U'\U0001BCA0', true},
                    CharacterCase{"MusicalBeginBeam", U'\U0001D173', true},
                    CharacterCase{"LanguageTag", U'\U000E0001', true},
                    CharacterCase{"VariationSelector256", U'\U000E01EF', true},
                    CharacterCase{"PlaneNoncharacter", U'\U0010FFFE', true},
                    CharacterCase{"BeyondUnicode", static_cast<char32_t>(0x110000), true}),
    CharacterName);

// Several rows sit right beside a dropped character and guard the edges of the ranges: U+00A0
// follows the last C1 control, U+202F follows the right-to-left override, and U+FFFD lies just
// below the noncharacters. The Arabic number sign is kept although Unicode classes it as a format
// character, so a test by that category alone would be wrong.
INSTANTIATE_TEST_SUITE_P(
    Kept, UnshownCharacter,
    testing::Values(CharacterCase{"Digit", U'4', false}, CharacterCase{"Capital", U'K', false},
                    CharacterCase{"Space", U' ', false}, CharacterCase{"Tilde", U'~', false},
                    CharacterCase{"NoBreakSpace", U'\u00A0', false},
                    CharacterCase{"FirstLatin1Letter", U'\u00C0', false},
                    CharacterCase{"CombiningAcute", U'\u0301', false},
                    CharacterCase{"ArabicNumberSign", U'\u0600', false},
                    CharacterCase{"EnQuad", U'\u2000', false},
                    CharacterCase{"NarrowNoBreakSpace", U'\u202F', false},
                    CharacterCase{"OhmSign", U'\u2126', false},
                    CharacterCase{"KelvinSign", U'\u212A', false},
                    CharacterCase{"ReplacementCharacter", U'\uFFFD', false},
                    CharacterCase{"PrivateUse", U'\uE000', false},
                    CharacterCase{"Emoji", U'\U0001F600', false},
                    CharacterCase{"LastTagsBlockNeighbour", U'\U000F0000', false}),
    CharacterName);

TEST(ShownCharacters, DropsOnlyTheUnshown)
{
    // Order is kept and nothing takes the place of a dropped character. An ordinary space stays,
    // as the last check shows.
    EXPECT_EQ(ShownCharacters(U"\t4\u200B7\u202EK\n"), U"47K");
    EXPECT_EQ(ShownCharacters(U""), U"");
    EXPECT_EQ(ShownCharacters(U"\u2028\u2029"), U"");
    EXPECT_EQ(ShownCharacters(U"4 7\U0001F600"), U"4 7\U0001F600");
}

struct BetweenCase {
    const char* name;
    std::u32string before;
    std::u32string after;
    // The selection as it was before the edit, in positions of the text before; equal values mean
    // a bare cursor.
    std::size_t selectionStart;
    std::size_t selectionEnd;
    TextEdit edit;

    friend std::ostream& operator<<(std::ostream& out, const BetweenCase& param)
    {
        return out << param.name;
    }
};

class EditBetweenTexts : public testing::TestWithParam<BetweenCase> {};

// The two texts alone can be ambiguous, so the selection has to decide between edits that would
// give the same result.
TEST_P(EditBetweenTexts, FindsWhatWasReplaced)
{
    const BetweenCase& param = GetParam();
    EXPECT_EQ(EditBetween(param.before, param.after, param.selectionStart, param.selectionEnd),
              param.edit);
}

// Comparing 2200 with 2299 alone would suggest that 99 replaced the last two characters; the
// selection 0 to 4 shows that 2299 replaced everything. Where the selection does not explain the
// change, the differing part counts: ab to aXb with the cursor at 0 is X inserted at 1. A
// selection past the end is tolerated: 5 to 9 in a text of two characters comes out as 2 to 2.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditBetweenTexts,
    testing::Values(
        BetweenCase{"KeyAtTheEnd", U"47", U"47K", 2, 2, {2, 2, U"K"}},
        BetweenCase{"KeyAtTheStart", U"47", U"147", 0, 0, {0, 0, U"1"}},
        // The inserted text begins with what it replaced: the selection says where it went.
        BetweenCase{"PasteOverEverything", U"2200", U"2299", 0, 4, {0, 4, U"2299"}},
        BetweenCase{"PasteOverTheSuffix", U"40LOADS", U"40LOAX", 2, 7, {2, 7, U"LOAX"}},
        BetweenCase{"SelectionDeleted", U"2200", U"22", 2, 4, {2, 4, U""}},
        BetweenCase{"SameCharacterOverItself", U"2200", U"2200", 1, 2, {1, 2, U"2"}},
        BetweenCase{"BackspaceBesideTheCursor", U"2200", U"220", 4, 4, {3, 4, U""}},
        BetweenCase{"DeleteAfterTheCursor", U"47K", U"4K", 1, 1, {1, 2, U""}},
        BetweenCase{"ReplacedBehindTheCursor", U"ab", U"aXb", 0, 0, {1, 1, U"X"}},
        BetweenCase{"SelectionPastTheText", U"47", U"47K", 5, 9, {2, 2, U"K"}},
        BetweenCase{"SelectionBackwards", U"2200", U"2K", 3, 1, {1, 4, U"K"}},
        BetweenCase{"FromEmpty", U"", U"4", 0, 0, {0, 0, U"4"}},
        BetweenCase{"ToEmpty", U"2200", U"", 4, 4, {0, 4, U""}}),
    [](const testing::TestParamInfo<BetweenCase>& info) { return info.param.name; });

struct RulesCase {
    const char* name;
    std::u32string before;
    TextEdit edit;
    std::size_t limit;
    // Empty when the edit is refused or changes nothing; otherwise the whole new text and the
    // cursor just behind what was inserted.
    std::optional<TypedText> result;

    friend std::ostream& operator<<(std::ostream& out, const RulesCase& param)
    {
        return out << param.name;
    }
};

class TypingRules : public testing::TestWithParam<RulesCase> {};

TEST_P(TypingRules, ShapeTheEdit)
{
    const RulesCase& param = GetParam();
    EXPECT_EQ(ApplyTypingRules(param.before, param.edit, param.limit), param.result);
}

// The room is the limit less what stays. Pasting 123 between 4 and 7 with limit 4 leaves room for
// two, giving 4127 and cursor 3. Unshown characters go before the room is measured, so they use
// none of it. A composed value may already be past the limit: replacing LOADS in 40LOADS leaves
// room for two, giving 40LO, but replacing only the last S leaves six characters and no room, so
// the edit is refused. An insertion with nothing shown acts as a deletion of the selection.
INSTANTIATE_TEST_SUITE_P(
    Edits, TypingRules,
    testing::Values(
        RulesCase{"KeyWithinTheLimit", U"47", {2, 2, U"K"}, 4, TypedText{U"47K", 3}},
        RulesCase{"KeyAtTheLimit", U"2200", {4, 4, U"K"}, 4, std::nullopt},
        RulesCase{"KeyOverTheSelectionAtTheLimit", U"2200", {0, 4, U"4"}, 4, TypedText{U"4", 1}},
        RulesCase{"PasteKeepsItsStart", U"", {0, 0, U"ABCDEFGH"}, 4, TypedText{U"ABCD", 4}},
        RulesCase{"PasteBesideWhatStays", U"47", {1, 1, U"123"}, 4, TypedText{U"4127", 3}},
        RulesCase{"PasteOfFiveBands", U"", {0, 0, U"123456"}, 5, TypedText{U"12345", 5}},
        RulesCase{"EmojiCountsOnce",
                  U"47",
                  {2, 2, U"\U0001F600\U0001F600X"},
                  4,
                  TypedText{U"47\U0001F600\U0001F600", 4}},
        RulesCase{"LineFeedOfATerminal", U"", {0, 0, U"47K\n"}, 4, TypedText{U"47K", 3}},
        RulesCase{"TabAfterADrop", U"47", {2, 2, U"0K\t"}, 5, TypedText{U"470K", 4}},
        RulesCase{"ZeroWidthSpaceInside", U"", {0, 0, U"47\u200BK"}, 4, TypedText{U"47K", 3}},
        RulesCase{"DroppedCharactersMakeRoom",
                  U"47",
                  {2, 2, U"\u200E\u200FK0"},
                  4,
                  TypedText{U"47K0", 4}},
        RulesCase{"OnlyUnshownCharacters", U"47", {2, 2, U"\t\n"}, 4, std::nullopt},
        RulesCase{"OnlyUnshownOverASelection", U"47K", {2, 3, U"\n"}, 4, TypedText{U"47", 2}},
        RulesCase{"NothingInsertedNorRemoved", U"47", {1, 1, U""}, 4, std::nullopt},
        RulesCase{"SameCharacterOverItself", U"2200", {1, 2, U"2"}, 4, TypedText{U"2200", 2}},
        // A composed value past the limit: everything or part of it replaced.
        RulesCase{
            "LongValueReplacedWhole", U"40LOADS", {0, 7, U"123456"}, 4, TypedText{U"1234", 4}},
        RulesCase{"LongValueSuffixReplaced", U"40LOADS", {2, 7, U"K"}, 4, TypedText{U"40K", 3}},
        RulesCase{"LongValueSuffixReplacedByAPaste",
                  U"40LOADS",
                  {2, 7, U"LOAX"},
                  4,
                  TypedText{U"40LO", 4}},
        RulesCase{"LongValueGrowing", U"4700K", {5, 5, U"X"}, 4, std::nullopt},
        RulesCase{"LongValueKeptAsLong", U"40LOADS", {6, 7, U"X"}, 4, std::nullopt},
        RulesCase{
            "LongValueStillTooLongAfterTheReplacement", U"40LOADS", {1, 3, U"0"}, 4, std::nullopt},
        RulesCase{"LongValueShortened", U"4700K", {4, 5, U""}, 4, TypedText{U"4700", 4}},
        RulesCase{"LongValueShortenedByAnUnshownPaste",
                  U"4700K",
                  {4, 5, U"\t"},
                  4,
                  TypedText{U"4700", 4}}),
    [](const testing::TestParamInfo<RulesCase>& info) { return info.param.name; });

namespace {

// Characters from every class the rules tell apart: digits, letters, the suffix letters, a
// space, an emoji and unshown ones.
constexpr std::array<char32_t, 12> Alphabet = {
    U'0', U'4', U'7', U'K', U'M', U'x', U' ', U'\U0001F600', U'\t', U'\n', U'\u200B', U'\u202E'};

std::u32string RandomText(std::mt19937& random, std::size_t longest, bool shownOnly)
{
    std::uniform_int_distribution<std::size_t> length(0, longest);
    // Indexes 0 to 7 are the shown characters of Alphabet, so its order matters: a shown character
    // added there must go before the tab, and the 7 must grow with it.
    std::uniform_int_distribution<std::size_t> pick(0, shownOnly ? 7 : Alphabet.size() - 1);
    // The zeros only set the length; the loop below overwrites them.
    std::u32string text(length(random), U'0');
    for (char32_t& character : text) {
        character = Alphabet.at(pick(random));
    }
    return text;
}

} // namespace

// Whatever the edit, the rules leave a text the user can see whole, held to the limit, made of
// what was there and the start of what was inserted.
TEST(TypingRulesOnRandomEdits, KeepTheirPromises)
{
    // A fixed seed lets a failing round be repeated. The engine's sequence is set by the standard
    // but the distributions are not, so another standard library may produce other edits.
    std::mt19937 random(20261222);
    for (int round = 0; round < 20000; ++round) {
        // A shown text, as every text in the field is; up to 8 characters, as 98LOADS and more.
        const std::u32string before = RandomText(random, 8, true);
        // The upper bound is inclusive, so a position may also lie behind the last character, and
        // an empty text yields 0.
        std::uniform_int_distribution<std::size_t> position(0, before.size());
        std::size_t start = position(random);
        std::size_t end = position(random);
        // With start behind end, the characters between them would appear twice in the text built
        // below.
        if (end < start) {
            std::swap(start, end);
        }
        const std::u32string inserted = RandomText(random, 10, false);
        const std::size_t limit = std::uniform_int_distribution<std::size_t>(4, 5)(random);
        // Neither filtered nor cut, so it can hold unshown characters and be longer than the
        // limit, as the text is before the rules have run.
        const std::u32string after =
            std::u32string(before.substr(0, start)) + inserted + std::u32string(before.substr(end));

        // The edit read back from the two texts and the selection is the one made.
        const TextEdit edit = EditBetween(before, after, start, end);
        // Compares the rebuilt text and not the positions: applying the edit to the old text must
        // give exactly the new one.
        EXPECT_EQ(std::u32string(before.substr(0, edit.start)) + edit.inserted +
                      std::u32string(before.substr(edit.end)),
                  after);

        const std::optional<TypedText> typed = ApplyTypingRules(before, edit, limit);
        const std::u32string shown = ShownCharacters(edit.inserted);
        // A refused edit returns no text, so there is nothing further to check in this round.
        if (!typed) {
            continue;
        }
        // Filtering a second time must change nothing, which means that no unshown character got
        // through.
        EXPECT_EQ(ShownCharacters(typed->text), typed->text);
        EXPECT_LE(typed->cursor, typed->text.size());
        const std::u32string head = before.substr(0, edit.start);
        const std::u32string tail = before.substr(edit.end);
        // Has to stop the test: were the text shorter than head and tail together, the unsigned
        // subtractions below would wrap around and substr could throw.
        ASSERT_GE(typed->text.size(), head.size() + tail.size());
        EXPECT_EQ(typed->text.substr(0, head.size()), head);
        EXPECT_EQ(typed->text.substr(typed->text.size() - tail.size()), tail);
        // What lies between the untouched ends is the part of the insertion that was kept. For
        // 4127 made from 47, head is 4 and tail is 7, so this is 12.
        const std::u32string kept =
            typed->text.substr(head.size(), typed->text.size() - head.size() - tail.size());
        // It must be the start of the filtered insertion. If more was kept than was shown, substr
        // returns less and the comparison fails.
        EXPECT_EQ(shown.substr(0, kept.size()), kept);
        // The limit is asserted only when something was inserted, since the text before can have
        // up to 8 characters and a deletion need not bring it down to 4 or 5.
        if (!kept.empty()) {
            EXPECT_LE(typed->text.size(), limit) << "an insertion never passes the limit";
        } else {
            EXPECT_LT(typed->text.size(), before.size()) << "what inserts nothing only shortens";
        }
    }
}
