/*
 * Installs the program-wide policies, then wires the windows.
 */
#include "Forms.h"

#include "Accessibility.h"
#include "Fonts.h"

AccessibleInterfacesInstalled::AccessibleInterfacesInstalled()
{
    InstallAccessibleInterfaces();
}

ProgramTypefaceInstalled::ProgramTypefaceInstalled()
{
    InstallProgramTypeface();
}

Forms::Forms()
{
    // Must precede any click: the main window's handlers dereference these pointers.
    Bandivo.setDialogs({&AboutBox, &ColourSelector, &ToleranceSelector, &SetupBox});
}
