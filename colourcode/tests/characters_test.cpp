/*
 * Checks how a byte string is cut into UTF-8 characters, including bytes that form no valid
 * character. A table of named texts fixes exact splits, and a random run then checks that the
 * pieces of arbitrary bytes add up to the input again.
 */
#include "characters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using colourcode::SplitCharacters;

namespace {

// Copies the pieces into strings of their own to compare with the expected vector; the views point
// into text, which must outlive them.
std::vector<std::string> Split(const std::string& text)
{
    const auto views = SplitCharacters(text);
    return {views.begin(), views.end()};
}

} // namespace

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> characters;

    // GoogleTest prints a failing parameter through this, so the name appears rather than raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const SplitCase& param)
    {
        return out << param.name;
    }
};

class SplitCharactersTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCharactersTest, GivesOneEntryPerCharacter)
{
    EXPECT_EQ(Split(GetParam().text), GetParam().characters);
}

// Bytes that form no valid sequence come out one by one: F4 90 80 80 would decode to U+110000,
// just past the last code point, so it gives four entries. Some literals are split because a hex
// escape would swallow a following digit, and NulByte passes its length because a plain C string
// would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitCharactersTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"Ascii", "47K", {"4", "7", "K"}},
                    SplitCase{"TwoByteLetter", "4\xC3\xA9", {"4", "\xC3\xA9"}},
                    SplitCase{"ThreeByteOhm",
                              "\xE2\x84\xA6"
                              "1",
                              {"\xE2\x84\xA6", "1"}},
                    SplitCase{"FourByteEmoji", "\xF0\x9F\x98\x80K", {"\xF0\x9F\x98\x80", "K"}},
                    SplitCase{"StrayContinuation",
                              "\x80"
                              "1",
                              {"\x80", "1"}},
                    SplitCase{"CutSequence", "\xE2\x84", {"\xE2", "\x84"}},
                    SplitCase{"OverlongSlash", "\xC0\xAF", {"\xC0", "\xAF"}},
                    SplitCase{"Surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
                    SplitCase{
                        "BeyondUnicode", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
                    SplitCase{"LeadWithoutFollower",
                              "\xF0"
                              "7",
                              {"\xF0", "7"}},
                    SplitCase{"NulByte",
                              std::string("4\0"
                                          "7",
                                          3),
                              {"4", std::string(1, '\0'), "7"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(SplitCharacters, ArbitraryBytesSplitWithoutLoss)
{
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 64);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += static_cast<char>(byte(random));
        }
        std::string joined;
        for (const auto character : SplitCharacters(text)) {
            // An empty piece would leave the joined text unchanged, so the comparison after the
            // loop could not reveal it.
            ASSERT_FALSE(character.empty());
            ASSERT_LE(character.size(), 4U);
            joined += character;
        }
        ASSERT_EQ(joined, text);
    }
}
