/*
 * Describes the colour dialog as data, which the shared selection dialog receives at construction.
 */
#include "Colours.h"

namespace {

SelectionLayout ColourLayout()
{
    SelectionLayout layout;
    // A free function has no tr() of its own; borrowing the class's keeps these texts in its
    // translation context.
    layout.caption = TColourSelector::tr("Colour Selector");
    layout.clientSize = {192, 191};
    layout.groupName = QStringLiteral("ColourGroup");
    layout.groupCaption = TColourSelector::tr("Colour");
    // Order matters: the main window preselects by digit and passes the chosen index back as the
    // digit, so index 4 must stay "4 Yellow".
    layout.items = {TColourSelector::tr("0 Black"),  TColourSelector::tr("1 Brown"),
                    TColourSelector::tr("2 Red"),    TColourSelector::tr("3 Orange"),
                    TColourSelector::tr("4 Yellow"), TColourSelector::tr("5 Green"),
                    TColourSelector::tr("6 Blue"),   TColourSelector::tr("7 Violet"),
                    TColourSelector::tr("8 Grey"),   TColourSelector::tr("9 White")};
    layout.columns = 2;
    layout.groupGeometry = {8, 8, 177, 145};
    layout.okGeometry = {24, 160, 77, 27};
    layout.okHint = TColourSelector::tr("Accept colour change");
    layout.cancelGeometry = {104, 160, 77, 27};
    layout.cancelHint = TColourSelector::tr("Cancel colour change");
    return layout;
}

} // namespace

TColourSelector::TColourSelector(QWidget* parent)
    : SelectionDialog(QStringLiteral("ColourSelector"), ColourLayout(), parent)
{
}
