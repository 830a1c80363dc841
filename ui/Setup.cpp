/*
 * Describes the resistor type dialog as data: TypeLayout fills in the captions, items and
 * geometry, and the constructor passes the result to SelectionDialog.
 */
#include "Setup.h"

namespace {

SelectionLayout TypeLayout()
{
    SelectionLayout layout;
    layout.caption = TSetupBox::tr("Setup Resistor Type");
    layout.clientSize = {177, 85};
    layout.groupName = QStringLiteral("Types");
    layout.groupCaption = TSetupBox::tr("Type");
    layout.items = {TSetupBox::tr("4 Band"), TSetupBox::tr("5 Band")};
    layout.groupGeometry = {8, 8, 81, 73};
    // Starts right of the group's edge (8 + 81 = 89) and ends at 96 + 77 = 173, inside the width
    // of 177.
    layout.okGeometry = {96, 8, 77, 27};
    layout.okHint = TSetupBox::tr("Accept resistor type change");
    // One pixel left of OK, as the dialog has always had it.
    layout.cancelGeometry = {95, 40, 77, 27};
    layout.cancelHint = TSetupBox::tr("Cancel resistor type change");
    return layout;
}

} // namespace

TSetupBox::TSetupBox(QWidget* parent)
    : SelectionDialog(QStringLiteral("SetupBox"), TypeLayout(), parent)
{
}
