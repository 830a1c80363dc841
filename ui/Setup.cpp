/*
 * Describes the resistor type chooser to SelectionDialog, which does the work.
 */
#include "Setup.h"

// The first two numbers place a control and the next two size it: the group ends at x = 8 + 81 =
// 89, clear of the buttons at 95 and 96.
TSetupBox::TSetupBox(QWidget* parent)
    : SelectionDialog(QStringLiteral("SetupBox"),
                      {tr("Setup Resistor Type"),
                       {177, 85},
                       QStringLiteral("Types"),
                       tr("Type"),
                       {tr("4 Band"), tr("5 Band")},
                       1,
                       {8, 8, 81, 73},
                       {96, 8, 77, 27},
                       // One pixel left of OK, as the dialog has always had it.
                       {95, 40, 77, 27},
                       tr("Accept resistor type change"),
                       tr("Cancel resistor type change"),
                       2},
                      parent)
{
}
