#pragma once

// The rules that link the band colours with the value text and the tolerance figure. Each
// operation reads the band colours back through the lookups and writes its result into the
// controls; the resistor type, BandCount, is the only state kept here.

#include "resistorcontrols.h"
#include "tables.h"

#include <cstdint>
#include <string_view>

namespace colourcode {

// The highest multiplier a band choice accepts (blue, a million).
inline constexpr int HighestChosenMultiplier = 6;

class Resistor {
public:
    explicit Resistor(ResistorControls& controls)
        : controls_(controls)
    {
    }

    // The start-up step: four bands, then both read-outs derived from the colours.
    void FormActivate();
    void UpdateValueText();
    void UpdateToleranceDisplay();
    // Repaints the digit and multiplier bands from a text the user typed; the text stays as it is.
    void EditValueChange();

    // An accepted choice of the colour dialog for a digit or multiplier band.
    void DigitChoice(Band band, int digit);
    // An accepted choice of the tolerance dialog.
    void ToleranceChoice(int tolerance);
    // The type dialog has closed: a type index of 0 means four bands, 1 five. The band layout
    // is applied again and the text recomposed even when the dialog was cancelled.
    void TypeChoice(bool accepted, int typeIndex);

    [[nodiscard]] std::int16_t bandCount() const { return BandCount; }
    [[nodiscard]] Band multiplierBand() const;

private:
    // The colour of the digit written at a 1-based character position of the current text.
    [[nodiscard]] Colour DigitColour(std::size_t position) const;

    ResistorControls& controls_;
    std::int16_t BandCount = 4;
};

} // namespace colourcode
