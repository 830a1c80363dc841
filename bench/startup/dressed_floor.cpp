// The text floor in Bandivo's dress: the same label, edit field and button in Bandivo's
// typeface at its two sizes (13 pixels on the panel, 11 for the buttons), with Bandivo's drawn
// window icon. Between the text floor and this lies what the toolkit charges for those choices
// alone; between this and Bandivo, what is left of Bandivo's own.

#include "Fonts.h"
#include "Pictures.h"
#include "textfloor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(Pictures::programIcon());
    QWidget window;
    const TextFloor floor = MakeTextFloor(window, QStringLiteral("Dressed floor"));
    window.setWindowIcon(Pictures::programIcon());
    window.setFont(UiFont(11));
    floor.label->setFont(UiFont(13));
    floor.edit->setFont(UiFont(13));
    window.show();
    return QApplication::exec();
}
