// Reads what an X display shows, or a screenshot, for the tests and the README's screenshot:
//   screenprobe pixels X Y [X Y ...]   prints each pixel's colour as #rrggbb, one a line
//   screenprobe save FILE X Y W H      saves that part of the screen as a PNG file
//   screenprobe locate FILE            finds Bandivo's client area in a screenshot by the
//                                      start-up resistor and prints "X Y WIDTH HEIGHT"
//   screenprobe read FILE X Y [X Y ...] prints the colours of pixels of a screenshot
//   screenprobe find FILE #RRGGBB      prints "X Y WIDTH HEIGHT" of the pixels of that colour

#include <cstdio>
#include <optional>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

namespace {

int Usage()
{
    std::fputs("usage: screenprobe pixels X Y [X Y ...] | screenprobe save FILE X Y W H |\n"
               "       screenprobe locate FILE | screenprobe read FILE X Y [X Y ...] |\n"
               "       screenprobe find FILE #RRGGBB\n",
               stderr);
    return 2;
}

// Band1's outline has its top-left corner at 72,16 of the client area, red inside it.
constexpr int Band1Left = 72;
constexpr int Band1Top = 16;

// The client area's top-left corner, if the image shows the start-up resistor's first band.
std::optional<QPoint> ClientOrigin(const QImage& image)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(0xFF, 0, 0);
    for (int y = Band1Top; y + 1 < image.height(); ++y) {
        for (int x = Band1Left; x + 1 < image.width(); ++x) {
            if (image.pixel(x, y) == black && image.pixel(x + 1, y + 1) == red &&
                image.pixel(x + 1, y) == black && image.pixel(x, y + 1) == black) {
                return QPoint(x - Band1Left, y - Band1Top);
            }
        }
    }
    return std::nullopt;
}

// How far the window's background colour runs from a point in one direction.
int RunLength(const QImage& image, QPoint point, const QPoint& step)
{
    const QRgb background = image.pixel(point);
    int length = 0;
    while (image.valid(point) && image.pixel(point) == background) {
        ++length;
        point += step;
    }
    return length;
}

int Find(const QString& file, const QColor& colour)
{
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb()) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    if (found.isEmpty()) {
        return 1;
    }
    QTextStream(stdout) << found.x() << ' ' << found.y() << ' ' << found.width() << ' '
                        << found.height() << '\n';
    return 0;
}

int Locate(const QString& file)
{
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    const std::optional<QPoint> origin = ClientOrigin(image);
    if (!origin) {
        return 1;
    }
    // The window's background shows left of the panel and below it, out to the client edges.
    constexpr int LeftOfPanel = 2;
    constexpr int BelowPanel = 150;
    const int width = RunLength(image, *origin + QPoint(0, BelowPanel), {1, 0});
    const int height = RunLength(image, *origin + QPoint(LeftOfPanel, 0), {0, 1});
    QTextStream(stdout) << origin->x() << ' ' << origin->y() << ' ' << width << ' ' << height
                        << '\n';
    return 0;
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
    const QString command = arguments.value(0);
    if (command == QLatin1String("find") && arguments.size() == 3) {
        const QColor colour(arguments.at(2));
        return colour.isValid() ? Find(arguments.at(1), colour) : Usage();
    }
    const bool withFile = command == QLatin1String("save") || command == QLatin1String("read") ||
                          command == QLatin1String("locate");
    for (const QString& argument : arguments.mid(withFile ? 2 : 1)) {
        bool ok = false;
        numbers.append(argument.toInt(&ok));
        if (!ok) {
            return Usage();
        }
    }

    const bool pointsGiven = !numbers.isEmpty() && numbers.size() % 2 == 0;
    if ((command == QLatin1String("pixels") || command == QLatin1String("read")) && pointsGiven) {
        const QImage file = command == QLatin1String("read") ? QImage(arguments.at(1)) : QImage();
        QTextStream out(stdout);
        for (qsizetype i = 0; i < numbers.size(); i += 2) {
            const int x = numbers.at(i);
            const int y = numbers.at(i + 1);
            const QColor colour = command == QLatin1String("read")
                                      ? file.pixelColor(x, y)
                                      : Grab(x, y, 1, 1).pixelColor(0, 0);
            out << colour.name() << '\n';
        }
        return 0;
    }
    if (command == QLatin1String("locate") && arguments.size() == 2) {
        return Locate(arguments.at(1));
    }
    if (command == QLatin1String("save") && numbers.size() == 4) {
        const QImage image = Grab(numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3));
        return image.save(arguments.at(1), "PNG") ? 0 : 1;
    }
    return Usage();
}
