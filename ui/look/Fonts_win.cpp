// Windows has no Liberation Sans of its own, nor a font configuration that stands a font with
// its metrics in for it: the program carries Debian's copy built in and registers it.

#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>

void InstallProgramTypeface()
{
    static const bool registered = QFontDatabase::addApplicationFont(
                                       QStringLiteral(":/fonts/LiberationSans-Regular.ttf")) >= 0;
    if (!registered) {
        return;
    }
    // Windows names the faces of these itself, per class, and a Windows without those faces (or
    // Wine without its own fonts) draws them as boxes: they keep the size Windows gives them.
    const QStringList families = UiFont(TextFontSize).families();
    for (const char* className : {"QMessageBox", "QTipLabel", "QMenu"}) {
        QFont font = QApplication::font(className);
        font.setFamilies(families);
        QApplication::setFont(font, className);
    }
}
