/*
 * Describes the tolerance dialog as data: ToleranceLayout puts four choices in two columns above
 * the buttons, and the constructor passes it to SelectionDialog.
 */
#include "Toleranc.h"

namespace {

SelectionLayout ToleranceLayout()
{
    SelectionLayout layout;
    layout.caption = TToleranceSelector::tr("Tolerance Selector");
    layout.clientSize = {192, 118};
    layout.groupName = QStringLiteral("ColourGroup");
    layout.groupCaption = TToleranceSelector::tr("Tolerance");
    // The position is the index, so 5% Gold is 2; reordering changes what a selection means.
    layout.items = {TToleranceSelector::tr("1% Brown"), TToleranceSelector::tr("2% Red"),
                    TToleranceSelector::tr("5% Gold"), TToleranceSelector::tr("10% Silver")};
    layout.columns = 2;
    layout.groupGeometry = {8, 8, 177, 73};
    // The group ends at y = 81, and this row at 88 + 27 = 115 of 118.
    layout.okGeometry = {24, 88, 77, 27};
    layout.okHint = TToleranceSelector::tr("Accept tolerance change");
    layout.cancelGeometry = {104, 88, 77, 27};
    layout.cancelHint = TToleranceSelector::tr("Cancel tolerance change");
    return layout;
}

} // namespace

TToleranceSelector::TToleranceSelector(QWidget* parent)
    : SelectionDialog(QStringLiteral("ToleranceSelector"), ToleranceLayout(), parent)
{
}
