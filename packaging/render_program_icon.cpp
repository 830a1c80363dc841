// Renders the program icon at one size into a PNG file for the installed icon theme, so that
// the theme's bitmaps come from the same drawing as the window icon.
// Usage: render_program_icon SIZE FILE

#include "Pictures.h"

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool isNumber = false;
    const int size = arguments.value(1).toInt(&isNumber);
    if (arguments.size() != 3 || !isNumber || size <= 0) {
        std::fputs("Usage: render_program_icon SIZE FILE\n", stderr);
        return 2;
    }

    // Painted into an image of exactly the requested size: a pixmap would follow the screen's
    // scale factor.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Pictures::programIcon().paint(&painter, image.rect());
    painter.end();

    const QString& file = arguments.at(2);
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "render_program_icon: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
