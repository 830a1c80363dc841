/*
 * Lists the families in order of preference, with the sans-serif hint for when none is installed.
 */
#include "Fonts.h"

#include <QStringList>

QFont UiFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
