// Renders the pictures the main window shows as it starts, at the sizes it shows them, into C++
// arrays of pixels: the window icon at the four sizes the X window system is handed, and the
// three buttons' pictures at the size they are designed at. The pixels come from the drawings
// themselves, so they cannot drift from them.
// Usage: prerender_pictures FILE

#include "Drawings.h"

#include <cstdio>
#include <vector>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace {

using Drawings::Picture;

struct StartUpPicture {
    Picture picture;
    const char* name;
    std::vector<int> sides;
};

// The image's colours, then each pixel as the index of its colour, row by row.
bool WriteIndexed(QTextStream& out, const QString& name, const QImage& image)
{
    QList<QRgb> colours;
    QStringList indexes;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            qsizetype index = colours.indexOf(row[x]);
            if (index < 0) {
                index = colours.size();
                colours.append(row[x]);
            }
            indexes << QString::number(index);
        }
    }
    constexpr qsizetype MostColours = 256;
    if (colours.size() > MostColours) {
        std::fprintf(stderr, "prerender_pictures: %s has %lld colours, more than an index holds\n",
                     qPrintable(name), static_cast<long long>(colours.size()));
        return false;
    }
    out << "const std::array<QRgb, " << colours.size() << "> " << name << "Colours = {";
    for (const QRgb colour : colours) {
        out << "0x" << QString::number(colour, 16).rightJustified(8, u'0') << "U,";
    }
    out << "};\n";
    out << "const std::array<quint8, " << indexes.size() << "> " << name << "Pixels = {";
    for (qsizetype start = 0; start < indexes.size(); start += image.width()) {
        out << '\n' << indexes.mid(start, image.width()).join(u',') << ',';
    }
    out << "};\n";
    return true;
}

// Each rendering's colours and pixels, then NameRenderings, the array of the picture's renderings.
bool WriteRenderings(QTextStream& out, const StartUpPicture& wanted)
{
    QStringList renderings;
    for (const int side : wanted.sides) {
        const QString name = QStringLiteral("%1%2").arg(wanted.name).arg(side);
        if (!WriteIndexed(out, name, Drawings::Rendered(wanted.picture, side))) {
            return false;
        }
        renderings << QStringLiteral("Rendering{%1, %2Colours.data(), %2Pixels.data()}")
                          .arg(side)
                          .arg(name);
    }
    out << "const std::array<Rendering, " << renderings.size() << "> " << wanted.name
        << "Renderings = {" << renderings.join(QStringLiteral(", ")) << "};\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("Usage: prerender_pictures FILE\n", stderr);
        return 2;
    }
    const std::vector<StartUpPicture> startUpPictures = {
        {Picture::ProgramIcon, "ProgramIcon", {16, 32, 64, 128}},
        {Picture::About, "About", {16}},
        {Picture::Setup, "Setup", {16}},
        {Picture::Exit, "Exit", {16}},
    };

    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "prerender_pictures: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QTextStream out(&file);
    out << "// The pictures the main window starts with, made by prerender_pictures.\n";
    for (const StartUpPicture& wanted : startUpPictures) {
        if (!WriteRenderings(out, wanted)) {
            return 1;
        }
    }
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
