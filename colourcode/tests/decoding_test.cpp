/*
 * Checks the way from typed text to band colours. Typing sets the modified flag and raises the
 * change event; EditValueChange then splits the text into digit characters and a suffix of up to
 * two characters, and paints the bands from them. Text the program writes raises the same event
 * with the flag clear and must paint nothing. Tests that look for untouched bands first fill them
 * with a marker colour, after start-up and any switch to five bands, because those steps may
 * change the controls too.
 */
#include "resistorfixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace colourcode;

namespace {

// Distinct from every colour decoding can paint, so an untouched band shows as itself.
constexpr Colour Untouched = 0x123456;

} // namespace

struct Decoding {
    const char* name;
    int bandCount;
    // A std::string and not a C string, because one row holds a NUL byte in the middle that has to
    // count as a character.
    std::string typed;
    std::array<Colour, 4> bands;

    // Prints the name, since the typed text may hold invalid bytes or run to hundreds of
    // characters.
    friend std::ostream& operator<<(std::ostream& out, const Decoding& param)
    {
        return out << param.name;
    }
};

class TypedValue : public ResistorFixture, public testing::TestWithParam<Decoding> {};

TEST_P(TypedValue, RepaintsTheDigitAndMultiplierBands)
{
    const Decoding& param = GetParam();
    resistor.FormActivate();
    if (param.bandCount == 5) {
        switchToFiveBands();
    }
    // Has to come after start-up and the switch and before the typing, so that a colour found
    // later can only come from decoding.
    setBands(Untouched, Untouched, Untouched, Untouched);
    controls.userTypes(param.typed);
    EXPECT_EQ(controls.state.bands, param.bands);
    EXPECT_EQ(controls.state.text, param.typed) << "decoding never rewrites the text";
    EXPECT_EQ(controls.state.toleranceCaption, "5");
    EXPECT_EQ(controls.state.toleranceBand, Yellow);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within one instantiation.
const auto NameOf = [](const testing::TestParamInfo<Decoding>& info) { return info.param.name; };

// Two digits, then at most two characters of suffix: 470K is 4, 7 and 0K, so the multiplier is
// yellow, while 471K leaves 1K, which matches nothing and gives black. A non-ASCII character or an
// invalid byte counts as one character and reads as digit 0. Some literals are split because a hex
// escape would otherwise swallow the 7 or 0 that follows it.
INSTANTIATE_TEST_SUITE_P(
    FourBands, TypedValue,
    testing::Values(
        Decoding{"Kilohms", 4, "47K", {Yellow, Violet, Orange, Untouched}},
        Decoding{"SuffixIsTwoCharactersAtMost", 4, "470K", {Yellow, Violet, Yellow, Untouched}},
        Decoding{"Hundreds", 4, "4700", {Yellow, Violet, Red, Untouched}},
        Decoding{"NoSuffix", 4, "47", {Yellow, Violet, Black, Untouched}},
        Decoding{"LetterAtDigit", 4, "4K", {Yellow, Black, Black, Untouched}},
        Decoding{"UnknownSuffix", 4, "471K", {Yellow, Violet, Black, Untouched}},
        Decoding{"TenMegohmsWithoutWarning", 4, "100M", {Brown, Black, Violet, Untouched}},
        Decoding{"LeadingZeroAccepted", 4, "0470", {Black, Yellow, Black, Untouched}},
        Decoding{"LowerCaseSuffixMatchesNothing", 4, "47k", {Yellow, Violet, Black, Untouched}},
        Decoding{"AccentAtDigit",
                 4,
                 "\xC3\xA9"
                 "7K",
                 {Black, Violet, Orange, Untouched}},
        Decoding{"OtherScriptsDigit",
                 4,
                 "\xD9\xA4"
                 "7K",
                 {Black, Violet, Orange, Untouched}},
        Decoding{"FullWidthDigit",
                 4,
                 "4\xEF\xBC\x97"
                 "0",
                 {Yellow, Black, Brown, Untouched}},
        Decoding{"EmojiIsOneCharacter",
                 4,
                 "\xF0\x9F\x98\x80"
                 "70K",
                 {Black, Violet, Yellow, Untouched}},
        Decoding{"NonAsciiSuffix", 4, "47\xEF\xBC\xAB", {Yellow, Violet, Black, Untouched}},
        Decoding{"NonAsciiAfterSuffix", 4, "47K\xE2\x82\xAC", {Yellow, Violet, Black, Untouched}},
        Decoding{"InvalidByte",
                 4,
                 "\xFF"
                 "7K",
                 {Black, Violet, Orange, Untouched}},
        Decoding{"NulByte", 4, std::string("4\0K", 3), {Yellow, Black, Orange, Untouched}},
        Decoding{"PastedLongText",
                 4,
                 "47K" + std::string(500, 'x'),
                 {Yellow, Violet, Black, Untouched}}),
    NameOf);

// The third character is now a digit and the suffix starts at the fourth: 1000M is 100 and 0M, so
// brown, black, black, violet. With two characters there is no third digit, so Band3 keeps its
// colour while the empty suffix paints the multiplier black.
INSTANTIATE_TEST_SUITE_P(
    FiveBands, TypedValue,
    testing::Values(Decoding{"Kilohms", 5, "470K", {Yellow, Violet, Black, Orange}},
                    Decoding{"TwoCharactersKeepBand3", 5, "47", {Yellow, Violet, Untouched, Black}},
                    Decoding{"LetterAtThirdDigit", 5, "47K", {Yellow, Violet, Black, Black}},
                    Decoding{"TenMegohmsWithoutWarning", 5, "1000M", {Brown, Black, Black, Violet}},
                    Decoding{"EmojiAtThirdDigit",
                             5,
                             "47\xF0\x9F\x98\x80"
                             "0K",
                             {Yellow, Violet, Black, Yellow}},
                    Decoding{
                        "PastedLongText", 5, std::string(300, '9'), {White, White, White, Black}}),
    NameOf);

class TypedValueTooShort : public ResistorFixture, public testing::TestWithParam<std::string> {};

// Fewer than two characters paint nothing. Length is counted in characters, not bytes: the emoji
// takes four bytes and is still too short.
TEST_P(TypedValueTooShort, ChangesNoBand)
{
    resistor.FormActivate();
    setBands(Untouched, Untouched, Untouched, Untouched);
    controls.userTypes(GetParam());
    EXPECT_EQ(controls.state.bands,
              (std::array<Colour, 4>{Untouched, Untouched, Untouched, Untouched}));
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedValueTooShort,
                         testing::Values("", "4", "K", "\xF0\x9F\x98\x80", "\xC3\xA9", "\xFF"));

class ProgramText : public ResistorFixture, public testing::Test {};

TEST_F(ProgramText, LeavesTheBandsAlone)
{
    resistor.FormActivate();
    setBands(Untouched, Untouched, Untouched, Untouched);
    controls.setValueText("47K");
    EXPECT_EQ(controls.state.bands,
              (std::array<Colour, 4>{Untouched, Untouched, Untouched, Untouched}));
}

TEST_F(ProgramText, ClearsTheFlagThatTypingSet)
{
    resistor.FormActivate();
    controls.userTypes("47K");
    // Choosing digit 0 for Band2 composes the text anew from yellow, black and orange, so 47K
    // becomes 40K, and that write clears the flag.
    resistor.DigitChoice(Band::Band2, 0);
    EXPECT_EQ(controls.state.text, "40K");
    EXPECT_FALSE(controls.state.modified);
    EXPECT_EQ(controls.state.bands, (std::array<Colour, 4>{Yellow, Black, Orange, Red}));
}
