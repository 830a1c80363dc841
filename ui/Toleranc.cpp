/*
 * Describes the tolerance chooser to SelectionDialog, which does the work.
 */
#include "Toleranc.h"

// Caption order is tolerance index, so "5% Gold" must stay third, as index 2. The group ends at y
// = 8 + 73 = 81, above the buttons' row at 88.
TToleranceSelector::TToleranceSelector(QWidget* parent)
    : SelectionDialog(QStringLiteral("ToleranceSelector"),
                      {tr("Tolerance Selector"),
                       {192, 118},
                       QStringLiteral("ColourGroup"),
                       tr("Tolerance"),
                       {tr("1% Brown"), tr("2% Red"), tr("5% Gold"), tr("10% Silver")},
                       2,
                       {8, 8, 177, 73},
                       {24, 88, 77, 27},
                       {104, 88, 77, 27},
                       tr("Accept tolerance change"),
                       tr("Cancel tolerance change"),
                       2},
                      parent)
{
}
