/*
 * Parser accepts -? for help here and leaves -display unknown.
 */
#include "Conventions.h"

QStringList Conventions::HelpNames()
{
    return {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")};
}

bool Conventions::QtTakesX11Options()
{
    return false;
}
