// A browser offers a page none of the system's fonts: the program carries Liberation Sans built
// in and registers it. Every text that Qt shows in the application's font takes it too: the
// title bars, which the browser's platform draws itself, the warning box, the tooltips and the
// context menu. Qt's own choice of face there is larger than a dialog's title bar holds.

#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// The size a desktop gives those texts.
constexpr int DesktopFontSize = 12;

} // namespace

void InstallProgramTypeface()
{
    static const bool registered = QFontDatabase::addApplicationFont(
                                       QStringLiteral(":/fonts/LiberationSans-Regular.ttf")) >= 0;
    if (registered) {
        QApplication::setFont(UiFont(DesktopFontSize));
    }
}
