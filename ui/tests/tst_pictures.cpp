/*
 * Tests the icons that Pictures returns by turning them into images and examining single pixels.
 * The free functions at the top produce an image from an icon, through QIcon::pixmap or
 * QIcon::paint, and reduce it to a pixel list, a count or a yes or no. The test slots come in
 * pairs: Qt Test calls the _data slot first to build a table of icons, sizes and pixel ratios,
 * then the test once for each row. The last two tests compare icons with what Drawings::Rendered
 * returns, the final one without a table because it changes the application palette.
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
QImage render(const QIcon& icon, int side, qreal ratio, QIcon::Mode mode = QIcon::Normal)
{
    // The side is in device-independent pixels, so the image is side * ratio pixels wide: 16 at
    // ratio 2 gives 32.
    return icon.pixmap(QSize(side, side), ratio, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// What QIcon::paint leaves in the target of a transparent canvas with this device pixel ratio.
QImage paintedOnCanvas(const QIcon& icon, const QSize& canvas, const QRect& target, qreal ratio)
{
    QImage image(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that the painter scales logical coordinates by it and
    // the target can be given in the same units as the canvas.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, so without this the pixels the icon leaves alone
    // would be random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, target);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Row by row from the top, so pixel (x, y) is at index y * width + x: in an image 16 wide, (3, 2)
// is at 35. Comparing two lists does not compare the shapes of the images, so callers check sizes
// where they matter.
QList<QRgb> pixelsOf(const QImage& image)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.append(image.pixel(x, y));
        }
    }
    return pixels;
}

// Positions are lost here. Wholly transparent pixels are dropped because the colour stored in them
// shows nowhere and would distort the colour checks.
QList<QRgb> visiblePixelsOf(const QImage& image)
{
    QList<QRgb> visible = pixelsOf(image);
    visible.removeIf([](QRgb pixel) { return qAlpha(pixel) == 0; });
    return visible;
}

// Alpha is ignored, so a faintly covered corner pixel still counts as black. That only works on
// non-premultiplied pixels, where partial coverage does not darken the colour.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// Whether the first and the last drawn pixel of every row and of every column is black, as with
// an outline all round, whatever the coverage of its curved corners.
bool isOutlinedInBlack(const QImage& image)
{
    const auto endsAreBlack = [](const QList<QRgb>& line) {
        const auto isDrawn = [](QRgb pixel) { return qAlpha(pixel) > 0; };
        const auto first = std::find_if(line.begin(), line.end(), isDrawn);
        const auto last = std::find_if(line.rbegin(), line.rend(), isDrawn);
        // A line with nothing drawn passes, and the early exit keeps the end iterators from being
        // dereferenced. An empty image would therefore pass as a whole, so a caller must also
        // check that something was drawn.
        return first == line.end() || (isBlack(*first) && isBlack(*last));
    };
    for (int y = 0; y < image.height(); ++y) {
        if (!endsAreBlack(pixelsOf(image.copy(0, y, image.width(), 1)))) {
            return false;
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        if (!endsAreBlack(pixelsOf(image.copy(x, 0, 1, image.height())))) {
            return false;
        }
    }
    return true;
}

// The spread between the strongest and weakest channel: 0 for any grey, 128 for olive (128, 128,
// 0), 255 for pure red.
int chroma(QRgb pixel)
{
    // The braces select the overload of std::minmax that returns values. The two-argument form
    // returns references, which would dangle on temporaries like these.
    const auto [lowest, highest] = std::minmax({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return highest - lowest;
}

// The alpha is compared too. A colour made with qRgb has alpha 255, so blended or partly covered
// pixels do not match.
bool contains(const QImage& image, QRgb opaqueColour)
{
    return pixelsOf(image).contains(opaqueColour);
}

// The most separate runs of exactly this colour along any one row: the bands a row crosses.
int bandsAcross(const QImage& image, QRgb colour)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool isColour = image.pixel(x, y) == colour;
            // A run is counted at its leftmost pixel only. A row of red, red, black, red gives 2,
            // however wide each run is, so the count does not depend on the scale.
            if (isColour && (x == 0 || image.pixel(x - 1, y) != colour)) {
                ++runs;
            }
        }
        most = std::max(most, runs);
    }
    return most;
}

// Hue is an angle, so the distance is taken the shorter way round: 350 against red at 0 is 350
// apart one way and 10 the other, which is within 30. The saturation test shuts out greys, for
// which hsvHue returns -1.
bool isOfHue(QRgb pixel, const QColor& hue)
{
    const QColor colour = QColor::fromRgb(pixel);
    const int apart = std::abs(colour.hsvHue() - hue.hsvHue());
    return colour.hsvSaturation() >= 128 && std::min(apart, 360 - apart) <= 30;
}

// Whether every factor x factor block is of one colour, as when a smaller image is enlarged.
bool isBlockyUpscale(const QImage& image, int factor)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is compared with the top left one of its block: with factor 3, x = 5 is
            // compared with x = 3. A factor of 1 makes every pixel its own block, so the answer
            // would be true for any image.
            if (image.pixel(x, y) != image.pixel(x - x % factor, y - y % factor)) {
                return false;
            }
        }
    }
    return true;
}

// The mean, over the pixels, of the largest difference in any channel, alpha included.
double meanDifference(const QImage& one, const QImage& other)
{
    // Both images must have the same size, as the second list is read at the indexes of the first,
    // and must not be empty, as the total is divided by the pixel count. One pixel in a 16 x 16
    // image that is off by 255 gives about 1.
    const QList<QRgb> onePixels = pixelsOf(one);
    const QList<QRgb> otherPixels = pixelsOf(other);
    double total = 0;
    for (qsizetype i = 0; i < onePixels.size(); ++i) {
        const QRgb a = onePixels[i];
        const QRgb b = otherPixels[i];
        total += std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                           std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
    return total / double(onePixels.size());
}

// Leaves only the coverage, so comparing two results compares shapes whatever their colours.
QImage alphaOf(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

// Returns 255 when no pixel is fully opaque. Partly covered edge pixels are left out so that the
// result reflects the solid parts.
int darkestOpaqueGrey(const QImage& image)
{
    int darkest = 255;
    for (QRgb pixel : visiblePixelsOf(image)) {
        if (qAlpha(pixel) == 255) {
            darkest = std::min(darkest, qGray(pixel));
        }
    }
    return darkest;
}

// One picture as the tables use it: the name becomes part of the row label, and the side is in
// device-independent pixels.
struct NamedPicture {
    const char* name;
    QIcon icon;
    int nominalSide;
};

// The about picture is not among these, because its disabled form is empty instead of grey, which
// has a test of its own.
QList<NamedPicture> greyedWhenDisabled()
{
    return {{"setup", Pictures::setupPicture(), 16},
            {"exit", Pictures::exitPicture(), 16},
            {"ok", Pictures::okPicture(), 16},
            {"cancel", Pictures::cancelPicture(), 16}};
}

QList<NamedPicture> allPictures()
{
    return QList<NamedPicture>{{"program", Pictures::programIcon(), 32},
                               {"about", Pictures::aboutPicture(), 16}} +
           greyedWhenDisabled();
}

// The names and types must match the QFETCH calls in the tests, and the order must match the
// values streamed into each row. Tests that need more columns add them after these.
void addPictureColumns()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("nominalSide");
    QTest::addColumn<qreal>("ratio");
}

void addRow(const NamedPicture& picture, qreal ratio)
{
    QTest::addRow("%s@%gx", picture.name, ratio) << picture.icon << picture.nominalSide << ratio;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs each test with the slot of the
// same name plus _data, so renaming one of a pair means renaming the other.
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
    addPictureColumns();
    for (const NamedPicture& picture : allPictures()) {
        // The ratio of 1.5 covers fractional scaling, where a side of 16 becomes 24 device pixels.
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
            addRow(picture, ratio);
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
    // The image is used in whatever format it comes, since only alpha is examined below.
    const QList<QRgb> pixels = pixelsOf(image);
    const auto isOpaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    const auto isClear = [](QRgb pixel) { return qAlpha(pixel) == 0; };
    QVERIFY2(std::any_of(pixels.begin(), pixels.end(), isOpaque), "nothing drawn");
    QVERIFY2(std::any_of(pixels.begin(), pixels.end(), isClear), "no transparent background");
}

void TestPictures::drawsAtFullResolution_data()
{
    addPictureColumns();
    for (const NamedPicture& picture : allPictures()) {
        // A ratio of 1 cannot be used here: isBlockyUpscale would hold for every picture.
        for (qreal ratio : {2.0, 3.0}) {
            addRow(picture, ratio);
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

    const QImage highResolution = render(icon, nominalSide, ratio);
    // The same number of device pixels asked for directly: 16 at ratio 2 must match 32 at ratio 1
    // pixel for pixel.
    const QImage direct = render(icon, deviceSide, 1.0);
    QCOMPARE(highResolution.size(), direct.size());
    QCOMPARE(pixelsOf(highResolution), pixelsOf(direct));

    // Painting away from the origin also checks that the target's position is scaled. At ratio 3
    // the picture must begin at device pixel (9, 6), which is where the copy below is taken.
    const QPoint offset(3, 2);
    const QImage painted =
        paintedOnCanvas(icon, QSize(nominalSide, nominalSide) + QSize(offset.x(), offset.y()),
                        QRect(offset, QSize(nominalSide, nominalSide)), ratio);
    const QImage paintedTarget = painted.copy(QRect(offset * factor, direct.size()));
    QCOMPARE(pixelsOf(paintedTarget), pixelsOf(direct));

    QVERIFY2(!isBlockyUpscale(highResolution, factor), "no more detail than the nominal size");

    // Reduced to the nominal size it is still the same picture: only fine detail may differ.
    const QImage reduced = highResolution.scaled(nominalSide, nominalSide, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
    // The mean is on a scale of 0 to 255, so the limit of 24 allows a little under a tenth of the
    // full range.
    const double difference = meanDifference(reduced, render(icon, nominalSide, 1.0));
    QVERIFY2(difference < 24, qPrintable(QString::number(difference)));
}

void TestPictures::resistorsShowTheirBands_data()
{
    addPictureColumns();
    QTest::addColumn<int>("redBands");
    QTest::addColumn<int>("yellowBands");
    for (qreal ratio : {1.0, 2.0}) {
        // The values follow the column order: icon, side, ratio, red bands, yellow bands. The band
        // counts are the same at both ratios because runs are counted, not pixels.
        QTest::addRow("program@%gx", ratio) << Pictures::programIcon() << 32 << ratio << 4 << 1;
        QTest::addRow("about@%gx", ratio) << Pictures::aboutPicture() << 16 << ratio << 3 << 1;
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

    const QImage image = render(icon, nominalSide, ratio);
    // This accepts any coverage and even an empty image, so the exact matches that follow are what
    // prove that solid colour is there.
    QVERIFY2(isOutlinedInBlack(image), "not outlined in black");
    QVERIFY2(contains(image, qRgb(0x00, 0x00, 0x00)), "no crisp black outline");
    QVERIFY2(contains(image, qRgb(0x80, 0x80, 0x00)), "no olive body");
    QCOMPARE(bandsAcross(image, qRgb(0xFF, 0x00, 0x00)), redBands);
    QCOMPARE(bandsAcross(image, qRgb(0xFF, 0xFF, 0x00)), yellowBands);
}

void TestPictures::programIconKeepsClearOfHiddenRows_data()
{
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

    const QIcon icon = Pictures::programIcon();
    // The canvas and the target are both 32 x 32 logical pixels, so either route gives an image of
    // the same size and the checks below serve both.
    const QImage image = painted ? paintedOnCanvas(icon, QSize(32, 32), QRect(0, 0, 32, 32), ratio)
                                 : render(icon, 32, ratio);
    QCOMPARE(image.size(), QSize(side, side));

    // Row 26 at ratio 1 and row 52 of 64 at ratio 2.
    const int firstHiddenRow = qRound(26 * ratio);
    for (int y = firstHiddenRow; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // Guards against a picture that passes by being almost empty: at ratio 1 more than 256 of the
    // 832 pixels in the visible rows must be drawn.
    QVERIFY2(visiblePixelsOf(image.copy(0, 0, side, firstHiddenRow)).size() > side * side / 4,
             "the resistor should fill the rows that show");
    // The lower two corners are those of the visible part, in row 25 at ratio 1, not those of the
    // whole icon.
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, firstHiddenRow - 1),
                                QPoint(side - 1, firstHiddenRow - 1)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
}

void TestPictures::disabledPicturesAreGreyed_data()
{
    addPictureColumns();
    for (const NamedPicture& picture : greyedWhenDisabled()) {
        addRow(picture, 1.0);
        addRow(picture, 2.0);
    }
}

// Greyed means the same shape, with no colour left and nothing as dark as before.
void TestPictures::disabledPicturesAreGreyed()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);

    const QImage normal = render(icon, nominalSide, ratio);
    const QImage disabled = render(icon, nominalSide, ratio, QIcon::Disabled);
    const QList<QRgb> normalPixels = visiblePixelsOf(normal);
    // Without some strong colour to begin with, the check for greyness below would prove nothing.
    QVERIFY2(std::any_of(normalPixels.begin(), normalPixels.end(),
                         [](QRgb pixel) { return chroma(pixel) >= 128; }),
             "the normal picture should be coloured");

    // Coverage must match exactly. This also means that the darkest greys compared at the end are
    // taken over the same opaque pixels.
    QCOMPARE(alphaOf(disabled), alphaOf(normal));
    for (QRgb pixel : visiblePixelsOf(disabled)) {
        QVERIFY2(chroma(pixel) <= 8, qPrintable(QColor::fromRgba(pixel).name(QColor::HexArgb)));
    }
    QVERIFY(darkestOpaqueGrey(disabled) > darkestOpaqueGrey(normal));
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
    const QIcon about = Pictures::aboutPicture();
    // Shows that the normal picture has content, so that an empty disabled one is not just an icon
    // that never draws.
    QVERIFY(!visiblePixelsOf(render(about, 16, ratio)).isEmpty());

    const QPixmap disabled = about.pixmap(QSize(16, 16), ratio, QIcon::Disabled);
    // Empty means a transparent pixmap of the full size, not a null one, so anything laid out
    // around it keeps its place.
    QCOMPARE(disabled.size(), QSize(16, 16) * ratio);
    QVERIFY(visiblePixelsOf(disabled.toImage()).isEmpty());
}

void TestPictures::markReadsInItsColour_data()
{
    addPictureColumns();
    QTest::addColumn<QColor>("hue");
    for (qreal ratio : {1.0, 2.0}) {
        // The colour is wrapped in QColor because a streamed value must have the type of its
        // column, and Qt::green alone is an enum value.
        QTest::addRow("ok@%gx", ratio) << Pictures::okPicture() << 16 << ratio << QColor(Qt::green);
        QTest::addRow("cancel@%gx", ratio)
            << Pictures::cancelPicture() << 16 << ratio << QColor(Qt::red);
    }
}

// Predominantly: at least three quarters of what is solidly drawn is clearly of that hue.
void TestPictures::markReadsInItsColour()
{
    QFETCH(QIcon, icon);
    QFETCH(int, nominalSide);
    QFETCH(qreal, ratio);
    QFETCH(QColor, hue);

    QList<QRgb> solid = visiblePixelsOf(render(icon, nominalSide, ratio));
    // Pixels less than about half covered are soft edges and are left out of the share.
    solid.removeIf([](QRgb pixel) { return qAlpha(pixel) < 128; });
    QVERIFY(!solid.isEmpty());
    const auto ofHue =
        std::count_if(solid.begin(), solid.end(), [&](QRgb pixel) { return isOfHue(pixel, hue); });
    // Multiplying both sides avoids the rounding of an integer division: of 10 solid pixels, 8 are
    // enough (32 against 30) and 7 are not (28).
    QVERIFY2(ofHue * 4 >= solid.size() * 3,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(ofHue).arg(solid.size())));
}

void TestPictures::renderingsAreTheDrawings_data()
{
    QTest::addColumn<QIcon>("icon");
    // The enum value travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("side");
    // The sizes the build renders, and sizes it leaves to the drawing.
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("program %d", side)
            << Pictures::programIcon() << int(Drawings::Picture::ProgramIcon) << side;
    }
    for (const int side : {16, 32}) {
        QTest::addRow("about %d", side)
            << Pictures::aboutPicture() << int(Drawings::Picture::About) << side;
        QTest::addRow("setup %d", side)
            << Pictures::setupPicture() << int(Drawings::Picture::Setup) << side;
        QTest::addRow("exit %d", side)
            << Pictures::exitPicture() << int(Drawings::Picture::Exit) << side;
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
    // QImage treats images of different formats as unequal even when they look the same, so the
    // icon's image is first brought to the format of the drawing.
    QCOMPARE(icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(drawn.format()), drawn);
}

// On a dark face a button's picture lifts its dark parts, which no rendering shows.
void TestPictures::darkFacesAreDrawnNotRendered()
{
    // Kept so that the application palette can be put back, as it is shared by every test in this
    // program.
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    QGuiApplication::setPalette(dark);
    // The picture must be requested and rendered while the dark palette is set.
    const QImage onDark = Pictures::exitPicture().pixmap(QSize(16, 16), 1.0).toImage();
    // Restored before any check, because a failing QCOMPARE or QVERIFY returns at once and would
    // leave the dark palette in force for whatever runs next.
    QGuiApplication::setPalette(desktop);
    const QImage rendered = Drawings::Rendered(Drawings::Picture::Exit, 16);
    // With the sizes known to be equal and the formats matched, the inequality below can only come
    // from the pixels.
    QCOMPARE(onDark.size(), rendered.size());
    QVERIFY(onDark.convertToFormat(rendered.format()) != rendered);
    // With the desktop palette back, a newly requested picture must equal the rendering again,
    // which shows that the dark variant is not carried over to later calls.
    QCOMPARE(Pictures::exitPicture()
                 .pixmap(QSize(16, 16), 1.0)
                 .toImage()
                 .convertToFormat(rendered.format()),
             rendered);
}

// The generated main creates the application object before any test runs, which QPixmap and the
// palette calls depend on. The moc output is included after it because the Q_OBJECT class is
// declared in a source file, not a header.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
