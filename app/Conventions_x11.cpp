/*
 * Parser knows -display here, so its value is kept with it.
 */
#include "Conventions.h"

QStringList Conventions::HelpNames()
{
    return {QStringLiteral("h"), QStringLiteral("help")};
}

bool Conventions::QtTakesX11Options()
{
    return true;
}
