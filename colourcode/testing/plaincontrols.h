#pragma once

// The main window's controls as plain values, for the tests, the fuzzer and the benchmarks.
// They behave like the real widgets wherever the rules could tell the difference: a text the
// program writes clears the modified flag and still raises the change event; the user's typing
// sets the flag and raises it.

#include "colourcode.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// Everything the user can see or the rules can read, so that two snapshots compare whole.
struct ControlsState {
    // As the window's layout leaves them before any code runs.
    std::array<colourcode::Colour, 4> bands{colourcode::Red, colourcode::Red, colourcode::Red,
                                            colourcode::Red};
    bool band4Visible = false;
    colourcode::Colour toleranceBand = colourcode::Gold;
    std::string toleranceCaption = "10";
    std::string text = "12345";
    bool modified = false;
    int typingLimit = 4;
    // Counted rather than kept, so that millions of refused choices cost no memory.
    int warningCount = 0;
    std::optional<colourcode::Warning> lastWarning;

private:
    [[nodiscard]] auto tied() const
    {
        return std::tie(bands, band4Visible, toleranceBand, toleranceCaption, text, modified,
                        typingLimit, warningCount, lastWarning);
    }

    friend bool operator==(const ControlsState& a, const ControlsState& b)
    {
        return a.tied() == b.tied();
    }
};

class PlainControls final : public colourcode::ResistorControls {
public:
    ControlsState state;
    int programTextWrites = 0;
    // The field's change event.
    std::function<void()> changed;

    // The text as the field holds it after the user's edit; shaping it to the typing limit is
    // the caller's business, so that any text at all can reach the rules.
    void userTypes(std::string_view typed)
    {
        state.text = typed;
        state.modified = true;
        raiseChange();
    }

    [[nodiscard]] colourcode::Colour& band(colourcode::Band which)
    {
        return state.bands.at(static_cast<std::size_t>(which));
    }

    [[nodiscard]] colourcode::Colour bandColour(colourcode::Band which) const override
    {
        return state.bands.at(static_cast<std::size_t>(which));
    }
    void setBandColour(colourcode::Band which, colourcode::Colour colour) override
    {
        band(which) = colour;
    }
    void setBand4Visible(bool visible) override { state.band4Visible = visible; }
    [[nodiscard]] colourcode::Colour toleranceBandColour() const override
    {
        return state.toleranceBand;
    }
    void setToleranceBandColour(colourcode::Colour colour) override
    {
        state.toleranceBand = colour;
    }
    void setToleranceCaption(std::string_view caption) override
    {
        state.toleranceCaption = caption;
    }
    [[nodiscard]] std::string valueText() const override { return state.text; }
    void setValueText(std::string_view text) override
    {
        state.text = text;
        state.modified = false;
        ++programTextWrites;
        raiseChange();
    }
    [[nodiscard]] bool valueModified() const override { return state.modified; }
    void setValueTypingLimit(int characters) override { state.typingLimit = characters; }
    void showWarning(colourcode::Warning warning) override
    {
        ++state.warningCount;
        state.lastWarning = warning;
    }

private:
    void raiseChange() const
    {
        if (changed) {
            changed();
        }
    }
};
