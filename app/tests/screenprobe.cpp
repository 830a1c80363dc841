// Reads what an X display shows, for the tests and the README's screenshot:
//   screenprobe pixels X Y [X Y ...]   prints each pixel's colour as #rrggbb, one a line
//   screenprobe save FILE X Y W H      saves that part of the screen as a PNG file

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

namespace {

int Usage()
{
    std::fputs("usage: screenprobe pixels X Y [X Y ...] | screenprobe save FILE X Y W H\n", stderr);
    return 2;
}

QImage Grab(int x, int y, int width, int height)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height).toImage();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    QList<int> numbers;
    for (const QString& argument :
         arguments.mid(arguments.value(0) == QLatin1String("save") ? 2 : 1)) {
        bool ok = false;
        numbers.append(argument.toInt(&ok));
        if (!ok) {
            return Usage();
        }
    }

    if (arguments.value(0) == QLatin1String("pixels") && !numbers.isEmpty() &&
        numbers.size() % 2 == 0) {
        QTextStream out(stdout);
        for (qsizetype i = 0; i < numbers.size(); i += 2) {
            out << Grab(numbers.at(i), numbers.at(i + 1), 1, 1).pixelColor(0, 0).name() << '\n';
        }
        return 0;
    }
    if (arguments.value(0) == QLatin1String("save") && numbers.size() == 4) {
        const QImage image = Grab(numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3));
        return image.save(arguments.at(1), "PNG") ? 0 : 1;
    }
    return Usage();
}
