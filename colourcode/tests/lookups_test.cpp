/*
 * Checks the lookups between colours, indexes and suffixes, including what they fall back to when
 * nothing matches. The loops tie each lookup to its table, and the literal checks beside them pin
 * single entries.
 */
#include "colourcode.h"

#include <gtest/gtest.h>
#include <string>

using namespace colourcode;

TEST(ColourToDigit, EveryDigitColourReadsAsItsIndex)
{
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(ColourToDigit(DigitColours.at(static_cast<std::size_t>(digit))), digit);
    }
}

TEST(ColourToDigit, ColoursInNoEntryReadAsZero)
{
    EXPECT_EQ(ColourToDigit(0xC0C0C0), 0); // the usual silver, not ours
    EXPECT_EQ(ColourToDigit(Silver), 0);
    // All 32 bits count: yellow with a stray top byte is not yellow.
    EXPECT_EQ(ColourToDigit(0x0100FFFF), 0);
    // Orange: the low byte holds red, so the value reads blue, green, red from the top.
    EXPECT_EQ(ColourToDigit(0x0080FF), 3);
}

TEST(ColourToTolerance, EveryToleranceColourReadsAsItsIndex)
{
    for (int tolerance = 0; tolerance < 4; ++tolerance) {
        EXPECT_EQ(ColourToTolerance(ToleranceColours.at(static_cast<std::size_t>(tolerance))),
                  tolerance);
    }
}

TEST(ColourToTolerance, GoldIsYellowYetEachTableReadsItsOwnIndex)
{
    EXPECT_EQ(Gold, Yellow);
    EXPECT_EQ(ColourToTolerance(Yellow), 2);
    EXPECT_EQ(ColourToDigit(Gold), 4);
}

TEST(ColourToTolerance, ColoursInNoEntryReadAsOnePercent)
{
    EXPECT_EQ(ColourToTolerance(White), 0);
    EXPECT_EQ(ColourToTolerance(0xC0C0C0), 0);
    EXPECT_EQ(ToleranceTexts.at(0), "1");
}

TEST(MultiplierColour, EverySuffixGivesItsMultipliersColour)
{
    for (std::size_t index = 0; index < MultiplierSuffixes.size(); ++index) {
        EXPECT_EQ(MultiplierColour(MultiplierSuffixes.at(index)), DigitColours.at(index))
            << "suffix \"" << MultiplierSuffixes.at(index) << '"';
    }
    // The loop would still pass if two suffixes changed places in the table; these literals would
    // not.
    EXPECT_EQ(MultiplierColour("00K"), Green);
    EXPECT_EQ(MultiplierColour("LOADS"), White);
}

TEST(MultiplierColour, AnythingButAnExactSuffixIsBlack)
{
    for (const char* text : {"", "X", "k", "0k", "m", "loads", "K ", " K", "KK", "000", "1K"}) {
        EXPECT_EQ(MultiplierColour(text), Black) << '"' << text << '"';
    }
    // The explicit length keeps the NUL. A plain literal would end before it and match the suffix
    // K.
    EXPECT_EQ(MultiplierColour(std::string("K\0", 2)), Black);
}
