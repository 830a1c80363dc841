#include "expected.h"

#include "characters.h"

#include <cstddef>
#include <vector>

namespace expected {

namespace {

// The tables, written out here again. Only the colour constants come from the library.
constexpr std::array<colourcode::Colour, DigitCount> DigitColours = {
    colourcode::Black,  colourcode::Brown, colourcode::Red,  colourcode::Orange,
    colourcode::Yellow, colourcode::Green, colourcode::Blue, colourcode::Violet,
    colourcode::Grey,   colourcode::White};
constexpr std::array<std::string_view, DigitCount> MultiplierSuffixes = {
    "", "0", "00", "K", "0K", "00K", "M", "0M", "00M", "LOADS"};
constexpr std::array<colourcode::Colour, ToleranceCount> ToleranceColours = {
    colourcode::Brown, colourcode::Red, colourcode::Gold, colourcode::Silver};
constexpr std::array<std::string_view, ToleranceCount> ToleranceFigures = {"1", "2", "5", "10"};
// Blue, a million.
constexpr int HighestChosenMultiplier = 6;

template <typename Table, typename Value>
std::optional<int> IndexIn(const Table& table, const Value& value)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (table[index] == value) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

// Reads the typed characters at 1-based positions, the way a person counts them.
class TypedText {
public:
    explicit TypedText(std::string_view typed)
        : characters_(colourcode::SplitCharacters(typed))
    {
    }

    [[nodiscard]] std::size_t length() const { return characters_.size(); }

    // Anything but an ASCII digit, or nothing at all, counts as 0.
    [[nodiscard]] int digitAt(std::size_t position) const
    {
        if (position > characters_.size()) {
            return 0;
        }
        const std::string_view character = characters_[position - 1];
        const bool asciiDigit = character.size() == 1 && character[0] >= '0' && character[0] <= '9';
        return asciiDigit ? character[0] - '0' : 0;
    }

    // The multiplier is named by the two characters from the position on (fewer at the end);
    // a name in no entry means no multiplier.
    [[nodiscard]] int multiplierFrom(std::size_t position) const
    {
        std::string name;
        for (std::size_t i = position - 1; i < characters_.size() && i <= position; ++i) {
            name += characters_[i];
        }
        return IndexIn(MultiplierSuffixes, name).value_or(0);
    }

private:
    std::vector<std::string_view> characters_;
};

} // namespace

std::optional<int> DigitOf(colourcode::Colour colour)
{
    return IndexIn(DigitColours, colour);
}

std::optional<int> ToleranceOf(colourcode::Colour colour)
{
    return IndexIn(ToleranceColours, colour);
}

colourcode::Colour DigitColour(int digit)
{
    return DigitColours.at(static_cast<std::size_t>(digit));
}

colourcode::Colour ToleranceColour(int tolerance)
{
    return ToleranceColours.at(static_cast<std::size_t>(tolerance));
}

std::string ValueText(const Bands& bands, int bandCount)
{
    // The last band of the count is the tolerance band, the one before it the multiplier.
    const int digitBands = bandCount - 2;
    std::string text;
    for (int band = 0; band < digitBands; ++band) {
        text += std::to_string(DigitOf(bands.at(static_cast<std::size_t>(band))).value());
    }
    const int multiplier = DigitOf(bands.at(static_cast<std::size_t>(digitBands))).value();
    text += MultiplierSuffixes.at(static_cast<std::size_t>(multiplier));
    return text;
}

std::string_view ToleranceCaption(colourcode::Colour toleranceBand)
{
    return ToleranceFigures.at(static_cast<std::size_t>(ToleranceOf(toleranceBand).value()));
}

Bands BandsAfterTyping(Bands bands, int bandCount, std::string_view typed)
{
    const TypedText text(typed);
    // A single character is too little to read a resistor from.
    if (text.length() < 2) {
        return bands;
    }
    bands[0] = DigitColour(text.digitAt(1));
    bands[1] = DigitColour(text.digitAt(2));
    if (bandCount == FourBands) {
        bands[2] = DigitColour(text.multiplierFrom(3));
    } else {
        // Two characters give no third digit: that band keeps what it showed.
        if (text.length() > 2) {
            bands[2] = DigitColour(text.digitAt(3));
        }
        bands[3] = DigitColour(text.multiplierFrom(4));
    }
    return bands;
}

std::optional<colourcode::Warning> Refusal(colourcode::Band band, int digit, int bandCount)
{
    // The band before the tolerance band is the multiplier.
    const colourcode::Band multiplierBand =
        bandCount == FourBands ? colourcode::Band::Band3 : colourcode::Band::Band4;
    if (band == multiplierBand && digit > HighestChosenMultiplier) {
        return colourcode::Warning::MultiplierTooHigh;
    }
    if (band == colourcode::Band::Band1 && digit == 0) {
        return colourcode::Warning::FirstBandZero;
    }
    return std::nullopt;
}

} // namespace expected
