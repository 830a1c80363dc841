// Renders the program icon for the installed icon theme, from the same drawing as the window
// icon, so that neither the theme's bitmaps nor its scalable icon can drift from it: a PNG
// file of SIZE x SIZE pixels, or an SVG file whose grid is SIZE units wide.
// Usage: render_program_icon SIZE FILE

#include "Pictures.h"

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

namespace {

bool WritePng(int size, const QString& file)
{
    // Painted into an image of exactly the requested size: a pixmap would follow the screen's
    // scale factor.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Pictures::ProgramIcon().paint(&painter, image.rect());
    painter.end();
    return image.save(file, "PNG");
}

bool WriteSvg(int size, const QString& file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize({size, size});
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Bandivo"));
    svg.setDescription(QStringLiteral("The Bandivo program icon: a resistor with its bands"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    Pictures::ProgramIcon().paint(&painter, QRect(0, 0, size, size));
    return painter.end();
}

} // namespace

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

    const QString& file = arguments.at(2);
    const bool written =
        file.endsWith(QLatin1String(".svg")) ? WriteSvg(size, file) : WritePng(size, file);
    if (!written) {
        std::fprintf(stderr, "render_program_icon: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
