#pragma once

#include "SelectionDialog.h"

// Offers the resistor type: item 0 is four bands, item 1 five.
class TSetupBox : public SelectionDialog {
    Q_OBJECT

public:
    explicit TSetupBox(QWidget* parent = nullptr);

    [[nodiscard]] RadioGroup* Types() { return radioGroup(); }
};
