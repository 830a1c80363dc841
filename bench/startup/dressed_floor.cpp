// The text floor dressed as Bandivo's window must be: the same label, edit field and button in
// Liberation Sans at 13 pixels (the label and the field) and 11 (the button), with a 32 x 32
// window icon painted once into a pixmap. Between the text floor and this lies what the toolkit
// charges for that dress alone; between this and Bandivo, what Bandivo adds of its own.

#include "textfloor.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QFont LiberationSans(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// A resistor on a transparent ground: black leads and outline, an olive body, four red bands and
// a yellow one.
QPixmap ResistorIcon()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(0, 12, 32, 2, Qt::black);
    painter.fillRect(4, 7, 24, 12, Qt::black);
    painter.fillRect(5, 8, 22, 10, QColor(0x80, 0x80, 0x00));
    for (const int left : {7, 11, 15, 19}) {
        painter.fillRect(left, 8, 2, 10, Qt::red);
    }
    painter.fillRect(23, 8, 2, 10, Qt::yellow);
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    const TextFloor floor = MakeTextFloor(window, QStringLiteral("Dressed floor"));
    window.setWindowIcon(ResistorIcon());
    window.setFont(LiberationSans(11));
    floor.label->setFont(LiberationSans(13));
    floor.edit->setFont(LiberationSans(13));
    window.show();
    return QApplication::exec();
}
