#include "Conventions.h"

QStringList Conventions::helpNames()
{
    return {QStringLiteral("h"), QStringLiteral("help")};
}

bool Conventions::qtTakesX11Options()
{
    return true;
}
