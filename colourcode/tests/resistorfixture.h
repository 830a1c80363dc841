#pragma once

#include "plaincontrols.h"

// The rules wired to plain controls as the window wires them to its widgets.
class ResistorFixture {
public:
    ResistorFixture()
    {
        controls.changed = [this] { resistor.EditValueChange(); };
    }

    void setBands(colourcode::Colour band1, colourcode::Colour band2, colourcode::Colour band3,
                  colourcode::Colour band4 = colourcode::Red)
    {
        controls.state.bands = {band1, band2, band3, band4};
    }

    void switchToFiveBands() { resistor.TypeChoice(true, 1); }

    PlainControls controls;
    colourcode::Resistor resistor{controls};
};
