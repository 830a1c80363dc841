#pragma once

// The main window's controls as plain values, behaving like the real widgets wherever the rules
// could tell the difference: a text the program writes clears the modified flag and raises the
// change event; the user's typing is cut to the typing limit, sets the flag and raises the event.

#include "characters.h"
#include "colourcode.h"

#include <array>
#include <cstddef>
#include <functional>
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
    int warningCount = 0;
    std::string lastWarning;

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
    // The field's change event.
    std::function<void()> changed;

    // Returns the text as the field accepted it, before the change event could touch anything.
    std::string userTypes(std::string_view typed)
    {
        const auto characters = colourcode::SplitCharacters(typed);
        std::string accepted;
        for (std::size_t i = 0; i < characters.size() && static_cast<int>(i) < state.typingLimit;
             ++i) {
            accepted += characters[i];
        }
        state.text = accepted;
        state.modified = true;
        raiseChange();
        return accepted;
    }

    [[nodiscard]] colourcode::Colour bandColour(colourcode::Band band) const override
    {
        return state.bands.at(static_cast<std::size_t>(band));
    }
    void setBandColour(colourcode::Band band, colourcode::Colour colour) override
    {
        state.bands.at(static_cast<std::size_t>(band)) = colour;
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
        raiseChange();
    }
    [[nodiscard]] bool valueModified() const override { return state.modified; }
    void setValueTypingLimit(int characters) override { state.typingLimit = characters; }
    void showWarning(std::string_view message) override
    {
        ++state.warningCount;
        state.lastWarning = message;
    }

private:
    void raiseChange() const
    {
        if (changed) {
            changed();
        }
    }
};
