// The dressed floor with Bandivo's own fonts and its vector window icon in place of the painted
// pixmap: between the dressed floor and this lies what drawing the icon with Bandivo's engine, at
// every size the window system takes, costs on the way to the first paint.

#include "Drawings.h"
#include "Fonts.h"
#include "textfloor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QIcon drawn = Drawings::Icon(Drawings::Picture::ProgramIcon);
    QApplication::setWindowIcon(drawn);
    QWidget window;
    const TextFloor floor = MakeTextFloor(window, QStringLiteral("Drawn icon floor"));
    window.setWindowIcon(drawn);
    window.setFont(UiFont(FormFontSize));
    floor.label->setFont(UiFont(TextFontSize));
    floor.edit->setFont(UiFont(TextFontSize));
    window.show();
    return QApplication::exec();
}
