/*
 * Installs the accessible interfaces, then hands the main window its four dialogs.
 */
#include "Forms.h"

#include "Accessibility.h"

AccessibleInterfacesInstalled::AccessibleInterfacesInstalled()
{
    InstallAccessibleInterfaces();
}

Forms::Forms()
{
    Bandivo.setDialogs({&AboutBox, &ColourSelector, &ToleranceSelector, &SetupBox});
}
