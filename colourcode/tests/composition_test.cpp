/*
 * Checks the way from band colours to value text: the resistor reads colours off the controls,
 * turns them into digits and a multiplier suffix, and writes the joined text back. The tests put
 * colours straight into the controls' state, call the update method themselves and then look at
 * the text, the caption or the bands. Writing the text also raises the change event, which the
 * fixture wires to EditValueChange, so the tests check as well that composing leaves the bands as
 * they were.
 */
#include "resistorfixture.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace colourcode;

class StartUp : public ResistorFixture, public testing::Test {};

TEST_F(StartUp, ReplacesThePlaceholdersWithTheLayoutsValues)
{
    // Four red bands give digits 2 and 2 and suffix 00, hence 2200. The yellow tolerance band
    // equals Gold, index 2 among the tolerance colours, hence 5.
    resistor.FormActivate();
    EXPECT_EQ(controls.state.text, "2200");
    EXPECT_EQ(controls.state.toleranceCaption, "5");
    EXPECT_EQ(resistor.bandCount(), 4);
    EXPECT_FALSE(controls.state.modified);
    // The layout's colours are left as they were.
    EXPECT_EQ(controls.state.bands, (std::array<Colour, 4>{Red, Red, Red, Red}));
    EXPECT_EQ(controls.state.toleranceBand, Yellow);
}

struct Composition {
    int bandCount;
    // With four bands the third entry is the multiplier and the fourth is ignored; with five the
    // third is a digit and the fourth the multiplier.
    std::array<Colour, 4> bands;
    const char* text;

    friend std::ostream& operator<<(std::ostream& out, const Composition& param)
    {
        return out << param.text << " from " << param.bandCount << " bands";
    }
};

class ValueText : public ResistorFixture, public testing::TestWithParam<Composition> {};

TEST_P(ValueText, IsTheDigitsFollowedByTheMultipliersSuffix)
{
    const Composition& param = GetParam();
    if (param.bandCount == 5) {
        switchToFiveBands();
    }
    // Set after the switch to five bands, so nothing TypeChoice does to the bands can alter the
    // row under test.
    controls.state.bands = param.bands;
    resistor.UpdateValueText();
    EXPECT_EQ(controls.state.text, param.text);
    EXPECT_EQ(controls.state.bands, param.bands) << "composing must not touch the bands";
}

// Yellow, violet, orange with four bands is 4, 7 and suffix K: 47K. Orange, orange, black, yellow
// with five is 330 and suffix 0K: 3300K.
INSTANTIATE_TEST_SUITE_P(WorkedValues, ValueText,
                         testing::Values(Composition{4, {Red, Red, Red, Red}, "2200"},
                                         Composition{4, {Yellow, Violet, Orange, Red}, "47K"},
                                         Composition{4, {Brown, Black, Black, Red}, "10"},
                                         Composition{4, {Brown, Black, Brown, Red}, "100"},
                                         Composition{4, {Yellow, Violet, Green, Red}, "4700K"},
                                         Composition{4, {Brown, Black, White, Red}, "10LOADS"},
                                         Composition{4, {White, Grey, White, Red}, "98LOADS"},
                                         Composition{5, {Brown, Black, Black, Red}, "10000"},
                                         Composition{5, {Orange, Orange, Black, Yellow}, "3300K"},
                                         Composition{5, {White, White, White, White}, "999LOADS"}));

// The hidden fourth band keeps its colour but means nothing until five bands are chosen.
INSTANTIATE_TEST_SUITE_P(HiddenBand4, ValueText,
                         testing::Values(Composition{4, {Red, Red, Red, Violet}, "2200"},
                                         Composition{4, {Red, Red, Red, White}, "2200"}));

// A colour in no table reads as digit 0, or as the empty suffix on the multiplier band.
INSTANTIATE_TEST_SUITE_P(ColourInNoTable, ValueText,
                         testing::Values(Composition{4, {0xC0C0C0, Red, Red, Red}, "0200"},
                                         Composition{4, {Red, Red, 0xC0C0C0, Red}, "22"},
                                         Composition{5, {Red, Red, Silver, 0x123456}, "220"}));

class Composing : public ResistorFixture, public testing::Test {};

TEST_F(Composing, WritesTheTextEvenWhenItIsUnchanged)
{
    resistor.FormActivate();
    // Start-up has already written the text, so the test compares against this count and not
    // against zero.
    const int writes = controls.programTextWrites;
    resistor.UpdateValueText();
    EXPECT_EQ(controls.programTextWrites, writes + 1);
    EXPECT_EQ(controls.state.text, "2200");
}

TEST_F(Composing, NeverFeedsBackIntoTheBands)
{
    resistor.FormActivate();
    controls.userTypes("47K");
    // The text the program writes raises the change event with the modified flag clear; were
    // the event to decode "2200" again, Band3 would turn red.
    controls.band(Band::Band3) = Brown;
    // Typing 47K painted Band3 orange; brown changes the suffix from K to 0, so 47 becomes 470.
    resistor.UpdateValueText();
    EXPECT_EQ(controls.state.text, "470");
    EXPECT_EQ(controls.state.bands, (std::array<Colour, 4>{Yellow, Violet, Brown, Red}));
}

TEST_F(Composing, ToleranceFigureFollowsTheToleranceBand)
{
    // White is in no tolerance entry and falls back to index 0. It follows Silver, so the caption
    // has to go from 10 back to 1.
    const std::array<std::pair<Colour, const char*>, 5> cases = {
        {{Brown, "1"}, {Red, "2"}, {Gold, "5"}, {Silver, "10"}, {White, "1"}}};
    for (const auto& [colour, caption] : cases) {
        controls.state.toleranceBand = colour;
        resistor.UpdateToleranceDisplay();
        EXPECT_EQ(controls.state.toleranceCaption, caption);
    }
}
