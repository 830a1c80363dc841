#include "resistor.h"

#include "characters.h"
#include "lookups.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace colourcode {

namespace {

constexpr std::int16_t FourBands = 4;
constexpr std::int16_t FiveBands = 5;
// The bands that give digits on a five-band resistor.
constexpr std::size_t MostDigitBands = 3;
constexpr std::size_t LongestMultiplierSuffix = [] {
    std::size_t longest = 0;
    for (const std::string_view suffix : MultiplierSuffixes) {
        longest = std::max(longest, suffix.size());
    }
    return longest;
}();

bool IsDigitIndex(int index)
{
    return index >= 0 && index < static_cast<int>(DigitColours.size());
}

// Up to two characters from a 1-based position, empty when the text is shorter.
std::string SuffixFrom(std::string_view text, std::size_t position)
{
    const auto characters = SplitCharacters(text);
    std::string suffix;
    for (std::size_t i = position - 1; i < characters.size() && i < position + 1; ++i) {
        suffix += characters[i];
    }
    return suffix;
}

} // namespace

void Resistor::FormActivate()
{
    BandCount = FourBands;
    UpdateToleranceDisplay();
    UpdateValueText();
}

void Resistor::UpdateValueText()
{
    // A few characters at most, composed in place: the text is handed on as a view, so no string
    // is made for it.
    std::array<char, MostDigitBands + LongestMultiplierSuffix> text{};
    std::size_t length = 0;
    auto appendDigitOf = [&](Band band) {
        text.at(length++) = static_cast<char>('0' + ColourToDigit(controls_.bandColour(band)));
    };
    appendDigitOf(Band::Band1);
    appendDigitOf(Band::Band2);
    if (BandCount != FourBands) {
        appendDigitOf(Band::Band3);
    }
    const int multiplier = ColourToDigit(controls_.bandColour(multiplierBand()));
    const std::string_view suffix = MultiplierSuffixes.at(static_cast<std::size_t>(multiplier));
    length += suffix.copy(text.data() + length, suffix.size());
    controls_.setValueText({text.data(), length});
}

void Resistor::UpdateToleranceDisplay()
{
    const int tolerance = ColourToTolerance(controls_.toleranceBandColour());
    controls_.setToleranceCaption(ToleranceTexts.at(static_cast<std::size_t>(tolerance)));
}

Colour Resistor::DigitColour(std::size_t position) const
{
    // Only the ASCII digits convert; anything else, another script's digits included, reads as 0.
    const std::string text = controls_.valueText();
    const auto characters = SplitCharacters(text);
    int digit = 0;
    if (position >= 1 && position <= characters.size()) {
        const std::string_view character = characters[position - 1];
        if (character.size() == 1 && character[0] >= '0' && character[0] <= '9') {
            digit = character[0] - '0';
        }
    }
    return DigitColours.at(static_cast<std::size_t>(digit));
}

void Resistor::EditValueChange()
{
    // Texts the program writes leave the flag clear, so composing never repaints the bands.
    if (!controls_.valueModified()) {
        return;
    }
    const std::string text = controls_.valueText();
    const std::size_t length = SplitCharacters(text).size();
    if (length < 2) {
        return;
    }
    controls_.setBandColour(Band::Band1, DigitColour(1));
    controls_.setBandColour(Band::Band2, DigitColour(2));
    if (BandCount == FourBands) {
        controls_.setBandColour(Band::Band3, MultiplierColour(SuffixFrom(text, 3)));
    } else {
        if (length > 2) {
            controls_.setBandColour(Band::Band3, DigitColour(3));
        }
        controls_.setBandColour(Band::Band4, MultiplierColour(SuffixFrom(text, 4)));
    }
}

Band Resistor::multiplierBand() const
{
    return BandCount == FourBands ? Band::Band3 : Band::Band4;
}

void Resistor::DigitChoice(Band band, int digit)
{
    // The dialog only offers 0 to 9; anything else would index past the table.
    if (!IsDigitIndex(digit)) {
        return;
    }
    if (band == multiplierBand() && digit > HighestChosenMultiplier) {
        controls_.showWarning(Warning::MultiplierTooHigh);
        return;
    }
    if (band == Band::Band1 && digit == 0) {
        controls_.showWarning(Warning::FirstBandZero);
        return;
    }
    controls_.setBandColour(band, DigitColours.at(static_cast<std::size_t>(digit)));
    UpdateValueText();
}

void Resistor::ToleranceChoice(int tolerance)
{
    if (tolerance < 0 || tolerance >= static_cast<int>(ToleranceColours.size())) {
        return;
    }
    controls_.setToleranceBandColour(ToleranceColours.at(static_cast<std::size_t>(tolerance)));
    UpdateToleranceDisplay();
}

void Resistor::TypeChoice(bool accepted, int typeIndex)
{
    // A dialog with nothing selected counts as cancelled: no index but 0 or 1 names a type.
    if (accepted && (typeIndex == 0 || typeIndex == 1)) {
        BandCount = static_cast<std::int16_t>(FourBands + typeIndex);
    }
    const bool fourBands = BandCount == FourBands;
    controls_.setBand4Visible(!fourBands);
    controls_.setValueTypingLimit(fourBands ? FourBands : FiveBands);
    UpdateValueText();
}

} // namespace colourcode
