/*
 * Checks the icons that Pictures hands out by turning them into images and reading their pixels:
 * size, detail, colours, disabled look, and equality with what Drawings renders. Render goes
 * through QIcon::pixmap and PaintedOnCanvas through QIcon::paint, both ending in the same image
 * format, so that the other helpers can reduce either result to pixel lists, counts or a yes or
 * no. Each _data function fills the table of rows for the slot of the same name without the
 * suffix, which reads its row by column name with QFETCH. The slots share no fields, but the last
 * one changes the application palette for a moment and has to put it back.
 */
#include "Drawings.h"
#include "Pictures.h"

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {

// Non-premultiplied, so that colours can be compared whatever their coverage.
QImage Render(const QIcon& icon, int side, qreal ratio, QIcon::Mode mode = QIcon::Normal)
{
    // The size is in logical pixels: side 16 at ratio 2 is expected to give a 32 x 32 image.
    return icon.pixmap(QSize(side, side), ratio, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// What QIcon::paint leaves in the target of a transparent canvas with this device pixel ratio.
QImage PaintedOnCanvas(const QIcon& icon, const QSize& canvas, const QRect& target, qreal ratio)
{
    QImage image(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the painter works in logical coordinates: at ratio
    // 2 a target at (3, 2) lands on device pixel (6, 4).
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, so without this the pixels around the picture would
    // be random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, target);
    // The return expression is evaluated before the painter's destructor runs, so painting has to
    // be finished here, before the image is read.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Goes row by row, so pixel (x, y) is at index y * width + x. The list doesn't keep the shape: a 2
// x 8 and a 4 x 4 image may give equal lists, so sizes need a check of their own.
QList<QRgb> PixelsOf(const QImage& image)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.append(image.pixel(x, y));
        }
    }
    return pixels;
}

QList<QRgb> VisiblePixelsOf(const QImage& image)
{
    QList<QRgb> visible = PixelsOf(image);
    // Only wholly transparent pixels go; faint edge pixels stay. Positions are lost with them, so
    // the result serves for counts and colours, not for places.
    visible.removeIf([](QRgb pixel) { return qAlpha(pixel) == 0; });
    return visible;
}

// Ignores alpha, and a fully transparent pixel may also read as 0, 0, 0, so callers must pick out
// the drawn pixels first.
bool IsBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// Whether the first and the last drawn pixel of every row and of every column is black, as with
// an outline all round, whatever the coverage of its curved corners.
bool IsOutlinedInBlack(const QImage& image)
{
    const auto endsAreBlack = [](const QList<QRgb>& line) {
        const auto isDrawn = [](QRgb pixel) { return qAlpha(pixel) > 0; };
        const auto first = std::find_if(line.begin(), line.end(), isDrawn);
        const auto last = std::find_if(line.rbegin(), line.rend(), isDrawn);
        // A line with nothing drawn passes, and the test for it comes first so that neither
        // iterator is dereferenced at its end. A wholly empty image therefore passes too, which is
        // why the caller also looks for black pixels.
        return first == line.end() || (IsBlack(*first) && IsBlack(*last));
    };
    for (int y = 0; y < image.height(); ++y) {
        if (!endsAreBlack(PixelsOf(image.copy(0, y, image.width(), 1)))) {
            return false;
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        if (!endsAreBlack(PixelsOf(image.copy(x, 0, 1, image.height())))) {
            return false;
        }
    }
    return true;
}

// The spread between the strongest and the weakest channel: 0 for any grey, 128 for 0x80, 0x80,
// 0x00 and 255 for pure red. Alpha plays no part.
int Chroma(QRgb pixel)
{
    const auto [lowest, highest] = std::minmax({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return highest - lowest;
}

// Alpha is compared as well. Colours made with qRgb have alpha 255, so a partly covered pixel of
// the same colour doesn't count.
bool Contains(const QImage& image, QRgb opaqueColour)
{
    return PixelsOf(image).contains(opaqueColour);
}

// The most separate runs of exactly this colour along any one row: the bands a row crosses.
int BandsAcross(const QImage& image, QRgb colour)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool isColour = image.pixel(x, y) == colour;
            // A run is counted at its first pixel only: red, red, olive, red makes 2. The test for
            // x == 0 keeps the look to the left inside the image.
            if (isColour && (x == 0 || image.pixel(x - 1, y) != colour)) {
                ++runs;
            }
        }
        // The maximum and not the sum, so a band several rows high still counts once.
        most = std::max(most, runs);
    }
    return most;
}

bool IsOfHue(QRgb pixel, const QColor& hue)
{
    const QColor colour = QColor::fromRgb(pixel);
    // A grey has hue -1 in Qt, which would pass for nearly red; the saturation condition below
    // turns it away.
    const int apart = std::abs(colour.hsvHue() - hue.hsvHue());
    // Hue is a circle of 360 degrees, so the shorter way round counts: 350 against red at 0 is 350
    // apart one way and 10 the other, and passes.
    return colour.hsvSaturation() >= 128 && std::min(apart, 360 - apart) <= 30;
}

// Whether every factor x factor block is of one colour, as when a smaller image is enlarged.
bool IsBlockyUpscale(const QImage& image, int factor)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares with the top left pixel of the block: with factor 3, x = 5 looks at 5 - 2 =
            // 3. A factor of 1 compares each pixel with itself and is always true, so the answer
            // means something only from 2 up.
            if (image.pixel(x, y) != image.pixel(x - x % factor, y - y % factor)) {
                return false;
            }
        }
    }
    return true;
}

// The mean, over the pixels, of the largest difference in any channel, alpha included.
double MeanDifference(const QImage& one, const QImage& other)
{
    // Both images must have the same number of pixels, since the second list is indexed by the
    // length of the first, and there must be at least one, or the mean divides by zero.
    const QList<QRgb> onePixels = PixelsOf(one);
    const QList<QRgb> otherPixels = PixelsOf(other);
    double total = 0;
    for (qsizetype i = 0; i < onePixels.size(); ++i) {
        const QRgb a = onePixels[i];
        const QRgb b = otherPixels[i];
        // A pixel whose alpha differs by 10 and whose red differs by 30 adds 30, not 40, so the
        // mean stays within 0 to 255.
        total += std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                           std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
    return total / double(onePixels.size());
}

// Keeps coverage and drops colour, so two images compare equal here when their shapes do, soft
// edges included.
QImage AlphaOf(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

// Partly covered pixels are left out, so that soft edges don't decide the result. Without any
// opaque pixel the answer is 255.
int DarkestOpaqueGrey(const QImage& image)
{
    int darkest = 255;
    for (QRgb pixel : VisiblePixelsOf(image)) {
        if (qAlpha(pixel) == 255) {
            darkest = std::min(darkest, qGray(pixel));
        }
    }
    return darkest;
}

// A picture with the label for its test rows and the side, in logical pixels, at which it is
// tested as nominal. The name is a bare pointer, so it must outlive the list; string literals do.
struct NamedPicture {
    const char* name;
    QIcon icon;
    int nominalSide;
};

// The About picture is not listed because its disabled form is empty rather than grey, which
// disabledAboutPictureIsEmpty checks.
QList<NamedPicture> GreyedWhenDisabled()
{
    return {{"setup", Pictures::SetupPicture(), 16},
            {"exit", Pictures::ExitPicture(), 16},
            {"ok", Pictures::OkPicture(), 16},
            {"cancel", Pictures::CancelPicture(), 16}};
}

QList<NamedPicture> AllPictures()
{
    return QList<NamedPicture>{{"program", Pictures::ProgramIcon(), 32},
                               {"about", Pictures::AboutPicture(), 16}} +
           GreyedWhenDisabled();
}

// To be called before any row is added. Tests that need more columns add them afterwards, so their
// values come after these three in each row.
void AddPictureColumns()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("nominalSide");
    QTest::addColumn<qreal>("ratio");
}

void AddRow(const NamedPicture& picture, qreal ratio)
{
    QTest::addRow("%s@%gx", picture.name, ratio) << picture.icon << picture.nominalSide << ratio;
}

} // namespace

// Qt Test finds the private slots by name through the meta-object, so a data function belongs to
// its test only by the _data suffix. As the class is defined in a .cpp file, its moc output is
// included at the end.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void rendersAtEveryScale_data();
    void rendersAtEveryScale();
    void drawsAtFullResolution_data();
    void drawsAtFullResolution();
    void resistorsShowTheirBands_data();
    void resistorsShowTheirBands();
    void programIconKeepsClearOfHiddenRows_data();
    void programIconKeepsClearOfHiddenRows();
    void disabledPicturesAreGreyed_data();
    void disabledPicturesAreGreyed();
    void disabledAboutPictureIsEmpty_data();
    void disabledAboutPictureIsEmpty();
    void markReadsInItsColour_data();
    void markReadsInItsColour();
    void renderingsAreTheDrawings_data();
    void renderingsAreTheDrawings();
    void darkFacesAreDrawnNotRendered();
};

void TestPictures::rendersAtEveryScale_data()
{
    AddPictureColumns();
    for (const NamedPicture& picture : AllPictures()) {
        // The fractional ratio still gives whole device sides: 16 becomes 24 and 32 becomes 48.
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
            AddRow(picture, ratio);
        }
    }
}

void TestPictures::rendersAtEveryScale()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);

    const QPixmap pixmap = icon.pixmap(QSize(nominalSide, nominalSide), ratio);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    const int deviceSide = qRound(nominalSide * ratio);
    QCOMPARE(pixmap.size(), QSize(deviceSide, deviceSide));

    const QImage image = pixmap.toImage();
    const QList<QRgb> pixels = PixelsOf(image);
    const auto isOpaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    const auto isClear = [](QRgb pixel) { return qAlpha(pixel) == 0; };
    // Both checks are needed: an empty pixmap would pass the second alone, and a filled square the
    // first.
    QVERIFY2(std::any_of(pixels.begin(), pixels.end(), isOpaque), "nothing drawn");
    QVERIFY2(std::any_of(pixels.begin(), pixels.end(), isClear), "no transparent background");
}

void TestPictures::drawsAtFullResolution_data()
{
    AddPictureColumns();
    for (const NamedPicture& picture : AllPictures()) {
        // Whole ratios above 1 only, because the test treats the ratio as a block size in pixels.
        for (qreal ratio : {2.0, 3.0}) {
            AddRow(picture, ratio);
        }
    }
}

// A high-resolution image must be the drawing made at that many device pixels, not an enlarged
// copy of the nominal one, whether it comes as a pixmap or is painted onto a scaled device.
void TestPictures::drawsAtFullResolution()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);
    const int factor = qRound(ratio);
    const int deviceSide = nominalSide * factor;

    const QImage highResolution = Render(icon, nominalSide, ratio);
    const QImage direct = Render(icon, deviceSide, 1.0);
    QCOMPARE(highResolution.size(), direct.size());
    // For a 16-pixel picture at ratio 2 this sets 16 logical pixels at 2x against 32 at 1x: both
    // are 32 x 32 and must agree pixel by pixel.
    QCOMPARE(PixelsOf(highResolution), PixelsOf(direct));

    // Away from the origin and different in x and y, so that a paint that ignored the target's
    // position or swapped its coordinates would show.
    const QPoint offset(3, 2);
    const QImage painted =
        PaintedOnCanvas(icon, QSize(nominalSide, nominalSide) + QSize(offset.x(), offset.y()),
                        QRect(offset, QSize(nominalSide, nominalSide)), ratio);
    // Cuts out the target in device pixels: at factor 2 it starts at (6, 4).
    const QImage paintedTarget = painted.copy(QRect(offset * factor, direct.size()));
    QCOMPARE(PixelsOf(paintedTarget), PixelsOf(direct));

    // The comparisons above would also hold if both ways enlarged the same small image; this rules
    // that out.
    QVERIFY2(!IsBlockyUpscale(highResolution, factor), "no more detail than the nominal size");

    // Reduced to the nominal size it is still the same picture: only fine detail may differ.
    const QImage reduced = highResolution.scaled(nominalSide, nominalSide, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
    const double difference = MeanDifference(reduced, Render(icon, nominalSide, 1.0));
    // The limit is in channel levels out of 255, averaged over all pixels, so single pixels may
    // differ by far more.
    QVERIFY2(difference < 24, qPrintable(QString::number(difference)));
}

void TestPictures::resistorsShowTheirBands_data()
{
    AddPictureColumns();
    QTest::addColumn<int>("redBands");
    QTest::addColumn<int>("yellowBands");
    for (qreal ratio : {1.0, 2.0}) {
        // The last two values are the bands expected along the busiest row: 4 red and 1 yellow
        // here, 3 red and 1 yellow for the About picture.
        QTest::addRow("program@%gx", ratio) << Pictures::ProgramIcon() << 32 << ratio << 4 << 1;
        QTest::addRow("about@%gx", ratio) << Pictures::AboutPicture() << 16 << ratio << 3 << 1;
    }
}

// Colours are matched exactly, so they must fill whole pixels: opaque black shows that the
// outline lies on pixel boundaries instead of blurring across two.
void TestPictures::resistorsShowTheirBands()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);
    QFETCH(int, redBands);
    QFETCH(int, yellowBands);

    const QImage image = Render(icon, nominalSide, ratio);
    QVERIFY2(IsOutlinedInBlack(image), "not outlined in black");
    QVERIFY2(Contains(image, qRgb(0x00, 0x00, 0x00)), "no crisp black outline");
    QVERIFY2(Contains(image, qRgb(0x80, 0x80, 0x00)), "no olive body");
    QCOMPARE(BandsAcross(image, qRgb(0xFF, 0x00, 0x00)), redBands);
    QCOMPARE(BandsAcross(image, qRgb(0xFF, 0xFF, 0x00)), yellowBands);
}

void TestPictures::programIconKeepsClearOfHiddenRows_data()
{
    // There is no icon column, as this test concerns the program icon alone; the flag chooses
    // between the two ways of rendering.
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("painted");
    for (qreal ratio : {1.0, 2.0}) {
        QTest::addRow("pixmap@%gx", ratio) << ratio << false;
        QTest::addRow("painted@%gx", ratio) << ratio << true;
    }
}

// The About box shows only rows 0 to 25 of the 32 x 32 icon: the rest must be empty, and the
// corners too, since the background shows through.
void TestPictures::programIconKeepsClearOfHiddenRows()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, painted);
    const int side = qRound(32 * ratio);

    const QIcon icon = Pictures::ProgramIcon();
    const QImage image = painted ? PaintedOnCanvas(icon, QSize(32, 32), QRect(0, 0, 32, 32), ratio)
                                 : Render(icon, 32, ratio);
    QCOMPARE(image.size(), QSize(side, side));

    // At ratio 2 this is row 52 of 64, so rows 52 to 63 must be clear.
    const int firstHiddenRow = qRound(26 * ratio);
    for (int y = firstHiddenRow; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // The share is of the whole square, hidden rows included: more than 256 pixels at ratio 1 and
    // more than 1024 at ratio 2.
    QVERIFY2(VisiblePixelsOf(image.copy(0, 0, side, firstHiddenRow)).size() > side * side / 4,
             "the resistor should fill the rows that show");
    // The lower corners are those of the last row that shows, since the rows below were checked
    // above.
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, firstHiddenRow - 1),
                                QPoint(side - 1, firstHiddenRow - 1)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
}

void TestPictures::disabledPicturesAreGreyed_data()
{
    AddPictureColumns();
    for (const NamedPicture& picture : GreyedWhenDisabled()) {
        AddRow(picture, 1.0);
        AddRow(picture, 2.0);
    }
}

// Greyed means the same shape, with no colour left and nothing as dark as before.
void TestPictures::disabledPicturesAreGreyed()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);

    const QImage normal = Render(icon, nominalSide, ratio);
    const QImage disabled = Render(icon, nominalSide, ratio, QIcon::Disabled);
    const QList<QRgb> normalPixels = VisiblePixelsOf(normal);
    // Without colour in the normal picture, the check for greyness below would prove nothing.
    QVERIFY2(std::any_of(normalPixels.begin(), normalPixels.end(),
                         [](QRgb pixel) { return Chroma(pixel) >= 128; }),
             "the normal picture should be coloured");

    // Exact equality of coverage, so the soft edges must match as well as the outline.
    QCOMPARE(AlphaOf(disabled), AlphaOf(normal));
    for (QRgb pixel : VisiblePixelsOf(disabled)) {
        // A small spread still counts as grey: 100, 104, 108 passes with 8, and 100, 104, 109
        // fails.
        QVERIFY2(Chroma(pixel) <= 8, qPrintable(QColor::fromRgba(pixel).name(QColor::HexArgb)));
    }
    // As the alpha channels are equal by now, both sides look at the same opaque pixels.
    QVERIFY(DarkestOpaqueGrey(disabled) > DarkestOpaqueGrey(normal));
}

void TestPictures::disabledAboutPictureIsEmpty_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestPictures::disabledAboutPictureIsEmpty()
{
    QFETCH(qreal, ratio);
    const QIcon about = Pictures::AboutPicture();
    // Shows that the picture is drawn in normal mode, so that the emptiness below comes from the
    // disabled mode.
    QVERIFY(!VisiblePixelsOf(Render(about, 16, ratio)).isEmpty());

    const QPixmap disabled = about.pixmap(QSize(16, 16), ratio, QIcon::Disabled);
    // Empty means transparent at full size, not a null pixmap.
    QCOMPARE(disabled.size(), QSize(16, 16) * ratio);
    QVERIFY(VisiblePixelsOf(disabled.toImage()).isEmpty());
}

void TestPictures::markReadsInItsColour_data()
{
    AddPictureColumns();
    QTest::addColumn<QColor>("hue");
    for (qreal ratio : {1.0, 2.0}) {
        QTest::addRow("ok@%gx", ratio) << Pictures::OkPicture() << 16 << ratio << QColor(Qt::green);
        QTest::addRow("cancel@%gx", ratio)
            << Pictures::CancelPicture() << 16 << ratio << QColor(Qt::red);
    }
}

// Predominantly: at least three quarters of what is solidly drawn is clearly of that hue.
void TestPictures::markReadsInItsColour()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);
    QFETCH(QColor, hue);

    QList<QRgb> solid = VisiblePixelsOf(Render(icon, nominalSide, ratio));
    solid.removeIf([](QRgb pixel) { return qAlpha(pixel) < 128; });
    // With no solid pixels the share below would read 0 >= 0 and pass.
    QVERIFY(!solid.isEmpty());
    const auto ofHue =
        std::count_if(solid.begin(), solid.end(), [&](QRgb pixel) { return IsOfHue(pixel, hue); });
    // Multiplied out to stay in whole numbers: of 80 solid pixels, 60 are enough (240 >= 240) and
    // 59 are not.
    QVERIFY2(ofHue * 4 >= solid.size() * 3,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(ofHue).arg(solid.size())));
}

void TestPictures::renderingsAreTheDrawings_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("side");
    // The sizes the build renders, and sizes it leaves to the drawing.
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        // The enumerator travels through the table as an int and is cast back in the test.
        QTest::addRow("program %d", side)
            << Pictures::ProgramIcon() << int(Drawings::Picture::ProgramIcon) << side;
    }
    for (const int side : {16, 32}) {
        QTest::addRow("about %d", side)
            << Pictures::AboutPicture() << int(Drawings::Picture::About) << side;
        QTest::addRow("setup %d", side)
            << Pictures::SetupPicture() << int(Drawings::Picture::Setup) << side;
        QTest::addRow("exit %d", side)
            << Pictures::ExitPicture() << int(Drawings::Picture::Exit) << side;
    }
}

// A picture rendered when the program was built is the one drawn now, to the bit.
void TestPictures::renderingsAreTheDrawings()
{
    QFETCH(QIcon, icon);
    QFETCH(int, picture);
    QFETCH(int, side);
    const QImage drawn = Drawings::Rendered(Drawings::Picture(picture), side);
    QCOMPARE(drawn.size(), QSize(side, side));
    // QImage equality takes the format into account, so the pixmap's image is first brought to the
    // format of the drawing.
    QCOMPARE(icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(drawn.format()), drawn);
}

// On a dark face a button's picture lifts its dark parts, which no rendering shows.
void TestPictures::darkFacesAreDrawnNotRendered()
{
    const QPalette desktop = QGuiApplication::palette();
    // Only the button colour differs from the desktop's palette, so a change in the picture can be
    // put down to it.
    QPalette dark = desktop;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    QGuiApplication::setPalette(dark);
    // The picture is both fetched and rendered while the dark palette is in force.
    const QImage onDark = Pictures::ExitPicture().pixmap(QSize(16, 16), 1.0).toImage();
    // Restored before the first check, because a failing QCOMPARE or QVERIFY returns from the
    // function at once and would leave the application with the dark palette.
    QGuiApplication::setPalette(desktop);
    const QImage rendered = Drawings::Rendered(Drawings::Picture::Exit, 16);
    // Images of different sizes are unequal anyway, so the sizes must agree for the inequality
    // below to say something about the drawing.
    QCOMPARE(onDark.size(), rendered.size());
    QVERIFY(onDark.convertToFormat(rendered.format()) != rendered);
    // Fetched anew under the restored palette, the picture must equal the rendering again, so
    // nothing of the dark version may linger.
    QCOMPARE(Pictures::ExitPicture()
                 .pixmap(QSize(16, 16), 1.0)
                 .toImage()
                 .convertToFormat(rendered.format()),
             rendered);
}

// Supplies a main that creates the application object before the slots run, which QPixmap and the
// palette calls need.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
