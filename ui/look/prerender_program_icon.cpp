// Renders the program icon at the size it is designed at into the pixels of a C++ array, so that
// the main window can show its icon before it has drawn anything; the pixels come from the same
// drawing as every other rendering of the icon, so they cannot drift from it.
// Usage: prerender_program_icon FILE

#include "Pictures.h"

#include <cstdio>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("Usage: prerender_program_icon FILE\n", stderr);
        return 2;
    }

    // Painted as a pixmap of the window icon is painted at run time, at a screen scale of 1.
    QImage image(Pictures::ProgramIconSize, Pictures::ProgramIconSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Pictures::programIcon().paint(&painter, image.rect());
    painter.end();

    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "prerender_program_icon: cannot write %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    QTextStream out(&file);
    out << "// The program icon's premultiplied pixels, row by row, made by "
           "prerender_program_icon.\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << "0x" << QString::number(row[x], 16).rightJustified(8, u'0') << "U,";
        }
        out << '\n';
    }
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
