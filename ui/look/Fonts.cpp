#include "Fonts.h"

#include <QStringList>

QFont UiFont(int pixelSize)
{
    // One family only: fontconfig already stands its metric twins (Arimo, Arial, Nimbus Sans)
    // in for Liberation Sans where it is missing. Naming them here as well would have Qt work out
    // a whole list of fallback fonts for every size as it loads it, which costs start-up more
    // than any other font work of the main window.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
