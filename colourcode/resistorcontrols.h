#pragma once

// The few properties of the main window that the colour-code rules read and write. The window
// implements this over its real widgets; the tests implement it over plain values. The band
// colours are the only record of the resistor's digits, so the rules hold no copy of them.

#include "tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace colourcode {

enum class Band : std::uint8_t { Band1, Band2, Band3, Band4 };

// The choices the rules refuse, each with a warning of its own, which the window words.
enum class Warning : std::uint8_t {
    // A multiplier band beyond blue, a million.
    MultiplierTooHigh,
    // Black, a 0, on the first band.
    FirstBandZero,
};

class ResistorControls {
public:
    ResistorControls() = default;
    ResistorControls(const ResistorControls&) = delete;
    ResistorControls& operator=(const ResistorControls&) = delete;
    ResistorControls(ResistorControls&&) = delete;
    ResistorControls& operator=(ResistorControls&&) = delete;
    virtual ~ResistorControls() = default;

    [[nodiscard]] virtual Colour bandColour(Band band) const = 0;
    virtual void setBandColour(Band band, Colour colour) = 0;
    // Band4 is shown only with five bands; hidden, it keeps its colour.
    virtual void setBand4Visible(bool visible) = 0;

    [[nodiscard]] virtual Colour toleranceBandColour() const = 0;
    virtual void setToleranceBandColour(Colour colour) = 0;
    virtual void setToleranceCaption(std::string_view caption) = 0;

    // The value field's text, UTF-8.
    [[nodiscard]] virtual std::string valueText() const = 0;
    // A text written by the program clears the modified flag and raises the field's change
    // event like any other change; the flag keeps that event from feeding back into the bands.
    virtual void setValueText(std::string_view text) = 0;
    // Set by the user's own edits, cleared by setValueText.
    [[nodiscard]] virtual bool valueModified() const = 0;
    // Limits what the user can type, in characters; never cuts a text the program writes.
    virtual void setValueTypingLimit(int characters) = 0;

    // A modal warning with a single OK button; returns once the user has dismissed it.
    virtual void showWarning(Warning warning) = 0;
};

} // namespace colourcode
