#pragma once

// The main window's controls as plain values, behaving like the real ones where the rules
// depend on it: a text the program writes clears the modified flag and still raises the change
// event, while the user's typing sets the flag.

#include "colourcode.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FakeControls final : public colourcode::ResistorControls {
public:
    // As the window's layout leaves them before any code runs.
    std::array<colourcode::Colour, 4> bands{colourcode::Red, colourcode::Red, colourcode::Red,
                                            colourcode::Red};
    bool band4Visible = false;
    colourcode::Colour toleranceBand = colourcode::Yellow;
    std::string toleranceCaption = "10";
    std::string text = "12345";
    bool modified = false;
    int typingLimit = 4;

    std::vector<std::string> warnings;
    int programTextWrites = 0;
    std::function<void()> changed;

    void userTypes(std::string_view typed)
    {
        text = typed;
        modified = true;
        raiseChange();
    }

    [[nodiscard]] colourcode::Colour& band(colourcode::Band which)
    {
        return bands.at(static_cast<std::size_t>(which));
    }

    [[nodiscard]] colourcode::Colour bandColour(colourcode::Band which) const override
    {
        return bands.at(static_cast<std::size_t>(which));
    }
    void setBandColour(colourcode::Band which, colourcode::Colour colour) override
    {
        band(which) = colour;
    }
    void setBand4Visible(bool visible) override { band4Visible = visible; }
    [[nodiscard]] colourcode::Colour toleranceBandColour() const override { return toleranceBand; }
    void setToleranceBandColour(colourcode::Colour colour) override { toleranceBand = colour; }
    void setToleranceCaption(std::string_view caption) override { toleranceCaption = caption; }
    [[nodiscard]] std::string valueText() const override { return text; }
    void setValueText(std::string_view newText) override
    {
        text = newText;
        modified = false;
        ++programTextWrites;
        raiseChange();
    }
    [[nodiscard]] bool valueModified() const override { return modified; }
    void setValueTypingLimit(int characters) override { typingLimit = characters; }
    void showWarning(std::string_view message) override { warnings.emplace_back(message); }

private:
    void raiseChange() const
    {
        if (changed) {
            changed();
        }
    }
};

// The rules wired to the fake controls as the window wires them to its widgets.
class ResistorFixture {
public:
    ResistorFixture()
    {
        controls.changed = [this] { resistor.EditValueChange(); };
    }

    void setBands(colourcode::Colour band1, colourcode::Colour band2, colourcode::Colour band3,
                  colourcode::Colour band4 = colourcode::Red)
    {
        controls.bands = {band1, band2, band3, band4};
    }

    void switchToFiveBands() { resistor.TypeChoice(true, 1); }

    FakeControls controls;
    colourcode::Resistor resistor{controls};
};
