// Drives the colour-code rules with arbitrary bytes read as a sequence of user actions on the
// main window, and stops at the first action after which the controls are not what the rules
// promise. An input is read action after action until it ends (a missing byte reads as 0):
//
//   first byte mod 4 = 0  typing: length (2 bytes, least significant first), the typed bytes
//                      1  digit dialog: band (mod 4), digit (signed byte)
//                      2  tolerance dialog: tolerance (signed byte)
//                      3  type dialog closes: accepted (lowest bit), type index (signed byte)

#include "bytereader.h"
#include "characters.h"
#include "colourcode.h"
#include "expected.h"
#include "plaincontrols.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using colourcode::Band;

// The abort makes libFuzzer report the input as a crash and print the stack of the action.
[[noreturn]] void Broken(const char* condition)
{
    std::fprintf(stderr, "broken: %s\n", condition);
    std::abort();
}

// A macro, to name the broken condition.
#define REQUIRE(condition) ((condition) ? void() : Broken(#condition))

const char* WarningName(const std::optional<colourcode::Warning>& warning)
{
    if (!warning) {
        return "none";
    }
    switch (*warning) {
    case colourcode::Warning::MultiplierTooHigh:
        return "multiplier too high";
    case colourcode::Warning::FirstBandZero:
        break;
    }
    return "first band zero";
}

void PrintState(const char* heading, const ControlsState& state)
{
    std::fprintf(
        stderr,
        "%s: bands %06X %06X %06X %06X, band 4 %s, tolerance band %06X \"%s\", text \"%s\" "
        "(%s), typing limit %d, %d warnings, last %s\n",
        heading, state.bands[0], state.bands[1], state.bands[2], state.bands[3],
        state.band4Visible ? "shown" : "hidden", state.toleranceBand,
        state.toleranceCaption.c_str(), state.text.c_str(),
        state.modified ? "modified" : "unmodified", state.typingLimit, state.warningCount,
        WarningName(state.lastWarning));
}

// What the value field keeps of a typed text: as many whole characters as the limit allows.
std::string AcceptedByField(std::string_view typed, int typingLimit)
{
    const auto characters = colourcode::SplitCharacters(typed);
    std::string accepted;
    for (std::size_t i = 0; i < characters.size() && static_cast<int>(i) < typingLimit; ++i) {
        accepted += characters[i];
    }
    return accepted;
}

using expected::FiveBands;
using expected::FourBands;

class Session {
public:
    Session()
    {
        controls_.changed = [this] { resistor_.EditValueChange(); };
        resistor_.FormActivate();
        requireInvariants();
        requireComposedText();
    }

    void type(std::string_view typed)
    {
        ControlsState expected = controls_.state;
        const std::string accepted = AcceptedByField(typed, controls_.state.typingLimit);
        controls_.userTypes(accepted);
        expected.text = accepted;
        expected.modified = true;
        expected.bands = expected::BandsAfterTyping(expected.bands, bandCount_, accepted);
        requireState(expected, "typing");
        requireInvariants();
    }

    void chooseDigit(Band band, int digit)
    {
        ControlsState expected = controls_.state;
        resistor_.DigitChoice(band, digit);
        // The dialog offers 0 to 9 only; any other index leaves everything as it was.
        if (digit >= 0 && digit < expected::DigitCount) {
            if (const auto warning = expected::Refusal(band, digit, bandCount_)) {
                refuse(expected, *warning);
            } else {
                expected.bands.at(static_cast<std::size_t>(band)) = expected::DigitColour(digit);
                compose(expected);
            }
        }
        requireState(expected, "digit choice");
        requireInvariants();
    }

    void chooseTolerance(int tolerance)
    {
        ControlsState expected = controls_.state;
        resistor_.ToleranceChoice(tolerance);
        // As with digits, an index the dialog cannot give changes nothing.
        if (tolerance >= 0 && tolerance < expected::ToleranceCount) {
            expected.toleranceBand = expected::ToleranceColour(tolerance);
            expected.toleranceCaption = expected::ToleranceCaption(expected.toleranceBand);
        }
        requireState(expected, "tolerance choice");
        requireInvariants();
    }

    void closeTypeDialog(bool accepted, int typeIndex)
    {
        ControlsState expected = controls_.state;
        resistor_.TypeChoice(accepted, typeIndex);
        if (accepted && (typeIndex == 0 || typeIndex == 1)) {
            bandCount_ = FourBands + typeIndex;
        }
        expected.band4Visible = bandCount_ == FiveBands;
        expected.typingLimit = bandCount_;
        compose(expected);
        requireState(expected, "type dialog");
        requireInvariants();
    }

private:
    void compose(ControlsState& expected) const
    {
        expected.text = expected::ValueText(expected.bands, bandCount_);
        expected.modified = false;
    }

    static void refuse(ControlsState& expected, colourcode::Warning warning)
    {
        ++expected.warningCount;
        expected.lastWarning = warning;
    }

    void requireState(const ControlsState& expected, const char* action) const
    {
        if (controls_.state == expected) {
            return;
        }
        PrintState("expected", expected);
        PrintState("actual", controls_.state);
        std::fprintf(stderr, "after the %s\n", action);
        Broken("the controls are as the rules promise");
    }

    void requireComposedText() const
    {
        REQUIRE(controls_.state.text == expected::ValueText(controls_.state.bands, bandCount_));
        REQUIRE(!controls_.state.modified);
    }

    // What holds after any action, whatever the action was.
    void requireInvariants() const
    {
        const ControlsState& state = controls_.state;
        for (const colourcode::Colour colour : state.bands) {
            REQUIRE(expected::DigitOf(colour).has_value());
        }
        REQUIRE(expected::ToleranceOf(state.toleranceBand).has_value());
        REQUIRE(state.toleranceCaption == expected::ToleranceCaption(state.toleranceBand));
        REQUIRE(resistor_.bandCount() == bandCount_);
        REQUIRE(bandCount_ == FourBands || bandCount_ == FiveBands);
        REQUIRE(state.band4Visible == (bandCount_ == FiveBands));
        REQUIRE(state.typingLimit == bandCount_);
    }

    PlainControls controls_;
    colourcode::Resistor resistor_{controls_};
    // Followed here from the type dialog's answers, independently of the resistor's own count.
    int bandCount_ = FourBands;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader input(data, size);
    Session session;
    while (!input.atEnd()) {
        switch (input.byte() % 4U) {
        case 0: {
            const std::size_t length = input.length();
            session.type(input.bytes(length));
            break;
        }
        case 1: {
            const auto band = static_cast<Band>(input.byte() % 4U);
            session.chooseDigit(band, input.signedByte());
            break;
        }
        case 2:
            session.chooseTolerance(input.signedByte());
            break;
        default: {
            const bool accepted = (input.byte() & 1U) != 0;
            session.closeTypeDialog(accepted, input.signedByte());
            break;
        }
        }
    }
    return 0;
}
