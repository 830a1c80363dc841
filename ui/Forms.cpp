#include "Forms.h"

Forms::Forms()
{
    Bandivo.setDialogs({&AboutBox, &ColourSelector, &ToleranceSelector, &SetupBox});
}
