#include "Conventions.h"

QStringList Conventions::helpNames()
{
    return {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")};
}

bool Conventions::qtTakesX11Options()
{
    return false;
}
