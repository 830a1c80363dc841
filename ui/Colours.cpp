/*
 * Supplies the captions, geometry and hints of the colour dialog and leaves the rest to its base
 * class.
 */
#include "Colours.h"

// The items must stay in digit order: the main window preselects by digit and passes the chosen
// index on as one.
TColourSelector::TColourSelector(QWidget* parent)
    : SelectionDialog(QStringLiteral("ColourSelector"),
                      {tr("Colour Selector"),
                       {192, 191},
                       QStringLiteral("ColourGroup"),
                       tr("Colour"),
                       {tr("0 Black"), tr("1 Brown"), tr("2 Red"), tr("3 Orange"), tr("4 Yellow"),
                        tr("5 Green"), tr("6 Blue"), tr("7 Violet"), tr("8 Grey"), tr("9 White")},
                       2,
                       {8, 8, 177, 145},
                       {24, 160, 77, 27},
                       {104, 160, 77, 27},
                       tr("Accept colour change"),
                       tr("Cancel colour change"),
                       2},
                      parent)
{
}
