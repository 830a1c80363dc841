/*
 * Drives the digit, tolerance and type choices against in-memory controls and checks the bands,
 * texts and warnings that result. The tests call FormActivate first, in the body or in SetUp,
 * because it composes the value text from the colours. The four red bands of the initial state
 * then read 2200, or 22200 with five bands, which is the starting point for most expected texts.
 */
#include "resistorfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace colourcode;

struct DigitCase {
    const char* name;
    int bandCount;
    Band band;
    int digit;
    std::optional<Warning> warning; // none when the choice is accepted
    std::string text;

    friend std::ostream& operator<<(std::ostream& out, const DigitCase& param)
    {
        return out << param.name;
    }
};

class DigitChoice : public ResistorFixture, public testing::TestWithParam<DigitCase> {};

TEST_P(DigitChoice, PaintsTheBandOrWarnsAndChangesNothing)
{
    const DigitCase& param = GetParam();
    resistor.FormActivate();
    if (param.bandCount == 5) {
        switchToFiveBands();
    }
    const auto bandsBefore = controls.state.bands;
    const int writesBefore = controls.programTextWrites;

    resistor.DigitChoice(param.band, param.digit);

    EXPECT_EQ(controls.state.text, param.text);
    if (!param.warning) {
        EXPECT_EQ(controls.state.warningCount, 0);
        EXPECT_EQ(controls.band(param.band),
                  DigitColours.at(static_cast<std::size_t>(param.digit)));
        // An accepted choice recomposes the text exactly once, even when the colour stays the
        // same, as in SameColourAgain.
        EXPECT_EQ(controls.programTextWrites, writesBefore + 1);
    } else {
        EXPECT_EQ(controls.state.warningCount, 1);
        EXPECT_EQ(controls.state.lastWarning, param.warning);
        EXPECT_EQ(controls.state.bands, bandsBefore);
        EXPECT_EQ(controls.programTextWrites, writesBefore);
    }
}

// The resistor type decides what a band accepts: 9 on Band3 is refused as a multiplier with four
// bands but taken as the third digit with five, where 2, 2, 9 and the suffix 00 give 22900. Digits
// 6 and 7 lie on either side of the multiplier limit.
INSTANTIATE_TEST_SUITE_P(
    Choices, DigitChoice,
    testing::Values(
        DigitCase{"VioletMultiplier", 4, Band::Band3, 7, Warning::MultiplierTooHigh, "2200"},
        DigitCase{"WhiteMultiplier", 4, Band::Band3, 9, Warning::MultiplierTooHigh, "2200"},
        DigitCase{"BlueMultiplier", 4, Band::Band3, 6, std::nullopt, "22M"},
        DigitCase{"BlackMultiplier", 4, Band::Band3, 0, std::nullopt, "22"},
        DigitCase{"WhiteThirdDigit", 5, Band::Band3, 9, std::nullopt, "22900"},
        DigitCase{"GreyFiveBandMultiplier", 5, Band::Band4, 8, Warning::MultiplierTooHigh, "22200"},
        DigitCase{"BlackFiveBandMultiplier", 5, Band::Band4, 0, std::nullopt, "222"},
        DigitCase{"BlackFirstBand", 4, Band::Band1, 0, Warning::FirstBandZero, "2200"},
        DigitCase{"BlackFirstBandOfFive", 5, Band::Band1, 0, Warning::FirstBandZero, "22200"},
        DigitCase{"WhiteFirstBand", 4, Band::Band1, 9, std::nullopt, "9200"},
        DigitCase{"BlackSecondBand", 4, Band::Band2, 0, std::nullopt, "2000"},
        DigitCase{"SameColourAgain", 4, Band::Band2, 2, std::nullopt, "2200"},
        // The hidden band is no multiplier with four bands, so the check passes it by.
        DigitCase{"HiddenBand4", 4, Band::Band4, 9, std::nullopt, "2200"}),
    [](const testing::TestParamInfo<DigitCase>& info) { return info.param.name; });

class OutOfRangeChoice : public ResistorFixture, public testing::Test {};

TEST_F(OutOfRangeChoice, IsIgnored)
{
    resistor.FormActivate();
    const auto bandsBefore = controls.state.bands;
    // 10 is the first index past the digit colours; the tolerance table ends sooner, so its own
    // first bad index, 4, is tried separately after the loop.
    for (int index : {-1, 10, 1000}) {
        resistor.DigitChoice(Band::Band2, index);
        resistor.ToleranceChoice(index);
    }
    resistor.ToleranceChoice(4);
    EXPECT_EQ(controls.state.bands, bandsBefore);
    EXPECT_EQ(controls.state.toleranceBand, Yellow);
    EXPECT_EQ(controls.state.text, "2200");
    EXPECT_EQ(controls.state.warningCount, 0);
}

class ToleranceChoice : public ResistorFixture, public testing::Test {};

TEST_F(ToleranceChoice, PaintsTheBandAndShowsItsFigure)
{
    resistor.FormActivate();
    // Written out rather than taken from ToleranceTexts, so that a wrong entry there would show.
    const std::array<const char*, 4> captions = {"1", "2", "5", "10"};
    for (int tolerance = 0; tolerance < 4; ++tolerance) {
        resistor.ToleranceChoice(tolerance);
        EXPECT_EQ(controls.state.toleranceBand,
                  ToleranceColours.at(static_cast<std::size_t>(tolerance)));
        EXPECT_EQ(controls.state.toleranceCaption,
                  captions.at(static_cast<std::size_t>(tolerance)));
    }
    EXPECT_EQ(controls.state.text, "2200");
}

class TypeChoice : public ResistorFixture, public testing::Test {
protected:
    void SetUp() override { resistor.FormActivate(); }
};

TEST_F(TypeChoice, FiveBandsShowBand4AsTheMultiplier)
{
    resistor.TypeChoice(true, 1);
    EXPECT_EQ(resistor.bandCount(), 5);
    EXPECT_TRUE(controls.state.band4Visible);
    EXPECT_EQ(controls.state.typingLimit, 5);
    // Band4 was already red while hidden, so it adds the suffix 00 to the digits 222.
    EXPECT_EQ(controls.band(Band::Band4), Red);
    EXPECT_EQ(controls.state.text, "22200");
}

TEST_F(TypeChoice, BackToFourBandsHidesBand4AndKeepsItsColour)
{
    resistor.TypeChoice(true, 1);
    // Green is index 5, suffix 00K. With four bands the red Band3 is the multiplier again, giving
    // 2200; the hidden green comes back with five bands as 22200K.
    resistor.DigitChoice(Band::Band4, 5);
    resistor.TypeChoice(true, 0);
    EXPECT_EQ(resistor.bandCount(), 4);
    EXPECT_FALSE(controls.state.band4Visible);
    EXPECT_EQ(controls.state.typingLimit, 4);
    EXPECT_EQ(controls.state.text, "2200");
    resistor.TypeChoice(true, 1);
    EXPECT_EQ(controls.state.text, "22200K");
}

TEST_F(TypeChoice, CancelKeepsTheTypeButReappliesItAndRecomposes)
{
    resistor.TypeChoice(true, 1);
    // A single character is too short to repaint the bands, so they still spell 22200. The two
    // assignments that follow set wrong values, which only a reapplied layout corrects.
    controls.userTypes("1");
    controls.state.band4Visible = false;
    controls.state.typingLimit = 99;

    // Index 0 would mean four bands if accepted, so this also shows that a cancelled dialog's
    // index is ignored.
    resistor.TypeChoice(false, 0);

    EXPECT_EQ(resistor.bandCount(), 5);
    EXPECT_TRUE(controls.state.band4Visible);
    EXPECT_EQ(controls.state.typingLimit, 5);
    EXPECT_EQ(controls.state.text, "22200");
    EXPECT_FALSE(controls.state.modified);
}

TEST_F(TypeChoice, NothingSelectedCountsAsCancelled)
{
    resistor.TypeChoice(true, -1);
    EXPECT_EQ(resistor.bandCount(), 4);
    EXPECT_FALSE(controls.state.band4Visible);
    EXPECT_EQ(controls.state.text, "2200");
}

TEST_F(TypeChoice, FiveToFourTurnsAThirdDigitOfNineIntoLoads)
{
    resistor.TypeChoice(true, 1);
    resistor.DigitChoice(Band::Band3, 9);
    EXPECT_EQ(controls.state.text, "22900");
    // The white third digit becomes the multiplier, index 9 with the suffix LOADS. The limit of 6
    // is checked in DigitChoice only, so a change of type gives no warning.
    resistor.TypeChoice(true, 0);
    EXPECT_EQ(controls.state.text, "22LOADS");
    EXPECT_EQ(controls.state.warningCount, 0);
}

TEST_F(TypeChoice, ChangesNoColour)
{
    // With five bands the text is briefly 1030K, from the digits 1, 0, 3 and yellow's suffix 0K.
    // It is not read back into the bands, because a program write clears the modified flag.
    setBands(Brown, Black, Orange, Yellow);
    resistor.TypeChoice(true, 1);
    resistor.TypeChoice(true, 0);
    EXPECT_EQ(controls.state.bands, (std::array<Colour, 4>{Brown, Black, Orange, Yellow}));
    EXPECT_EQ(controls.state.text, "10K");
}
