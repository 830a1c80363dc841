#pragma once

#include "SelectionDialog.h"

// Offers the four tolerance colours; item t is tolerance index t.
class TToleranceSelector : public SelectionDialog {
    Q_OBJECT

public:
    explicit TToleranceSelector(QWidget* parent = nullptr);

    [[nodiscard]] RadioGroup* ColourGroup() { return radioGroup(); }
};
