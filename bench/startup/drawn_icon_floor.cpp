// The dressed floor with Bandivo's own fonts and its vector window icon in place of the painted
// pixmap: between the dressed floor and this lies what drawing the icon with Bandivo's engine, at
// every size the window system takes, costs on the way to the first paint.

#include "Fonts.h"
#include "Pictures.h"
#include "textfloor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(Pictures::programIcon());
    QWidget window;
    const TextFloor floor = MakeTextFloor(window, QStringLiteral("Drawn icon floor"));
    window.setWindowIcon(Pictures::programIcon());
    window.setFont(UiFont(FormFontSize));
    floor.label->setFont(UiFont(TextFontSize));
    floor.edit->setFont(UiFont(TextFontSize));
    window.show();
    return QApplication::exec();
}
