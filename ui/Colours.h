#pragma once

#include "SelectionDialog.h"

// Offers the ten digit colours for a digit or multiplier band; item i is digit i.
class TColourSelector : public SelectionDialog {
    Q_OBJECT

public:
    explicit TColourSelector(QWidget* parent = nullptr);

    [[nodiscard]] RadioGroup* ColourGroup() { return radioGroup(); }
};
