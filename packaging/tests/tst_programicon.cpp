#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The installed scalable icon is rendered from the program's drawing at build time; read back,
// it must show exactly what the window icon shows.
class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void scalableIconShowsTheDrawnIcon_data();
    void scalableIconShowsTheDrawnIcon();
};

namespace {

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void TestProgramIcon::scalableIconShowsTheDrawnIcon_data()
{
    QTest::addColumn<int>("size");
    // The drawing's own grid, where the two must agree pixel for pixel, and a size where
    // neither lands on whole pixels.
    QTest::newRow("32") << 32;
    QTest::newRow("48") << 48;
}

void TestProgramIcon::scalableIconShowsTheDrawnIcon()
{
    QFETCH(int, size);
    QSvgRenderer scalable(QStringLiteral(BANDIVO_SCALABLE_ICON));
    QVERIFY(scalable.isValid());
    QCOMPARE(scalable.viewBox(), QRect(0, 0, 32, 32));

    QImage read = Blank(size);
    QPainter readPainter(&read);
    scalable.render(&readPainter, QRectF(0, 0, size, size));
    readPainter.end();

    QImage drawn = Blank(size);
    QPainter drawnPainter(&drawn);
    Pictures::ProgramIcon().paint(&drawnPainter, drawn.rect());
    drawnPainter.end();

    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (read.pixel(x, y) != drawn.pixel(x, y)) {
                ++differing;
            }
        }
    }
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
