#include "FormsFixture.h"
#include "ModalScript.h"
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

// The windows at twice the pixel density (run with QT_SCALE_FACTOR=2): the same layout in twice
// the device pixels, outlines still whole pixels and pictures drawn at full resolution.
class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void mainWindowDoublesWithTheSameLayout();
    void bandOutlinesStayCrisp();
    void programIconIsDrawnAtFullResolution();

private:
    [[nodiscard]] QImage grabWindow() const { return fixture_.window().grab().toImage(); }

    FormsFixture fixture_;
};

namespace {

constexpr int Ratio = 2;
const QPoint PanelOrigin(8, 8);

QPoint Device(const QPoint& logical)
{
    return logical * Ratio;
}

} // namespace

void TestHighDpi::mainWindowDoublesWithTheSameLayout()
{
    QCOMPARE(fixture_.window().devicePixelRatio(), qreal(Ratio));
    const QImage image = grabWindow();
    QCOMPARE(image.size(), QSize(495, 154) * Ratio);
    QCOMPARE(fixture_.band("Band1")->geometry(), QRect(64, 8, 40, 90));
    const QList<std::pair<const char*, QColor>> bands = {
        {"Band1", QColor(0xFF, 0x00, 0x00)},
        {"Band3", QColor(0xFF, 0x00, 0x00)},
        {"ToleranceBand", QColor(0xFF, 0xFF, 0x00)}};
    for (const auto& [name, colour] : bands) {
        const QPoint centre = fixture_.band(name)->geometry().center() + PanelOrigin;
        QCOMPARE(image.pixelColor(Device(centre)), colour);
    }
}

void TestHighDpi::bandOutlinesStayCrisp()
{
    const QImage image = grabWindow();
    const QRect band = fixture_.band("Band2")->geometry().translated(PanelOrigin);
    const int y = Device(band.center()).y();
    const int left = band.left() * Ratio;
    // One logical pixel of outline is two whole device pixels, with no blended pixel beside it.
    QCOMPARE(image.pixelColor(left, y), QColor(Qt::black));
    QCOMPARE(image.pixelColor(left + 1, y), QColor(Qt::black));
    QCOMPARE(image.pixelColor(left + 2, y), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(image.pixelColor(left - 1, y), QColor(0x80, 0x80, 0x00));
    const int top = band.top() * Ratio;
    const int x = Device(band.center()).x();
    QCOMPARE(image.pixelColor(x, top + 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x, top + 2), QColor(0xFF, 0x00, 0x00));
}

void TestHighDpi::programIconIsDrawnAtFullResolution()
{
    // The icon drawn straight at 64 device pixels is the reference; an enlarged 32-pixel
    // bitmap would differ along every slanted or rounded edge.
    QImage reference(QSize(32, 32) * Ratio, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    {
        QPainter painter(&reference);
        Pictures::ProgramIcon().paint(&painter, reference.rect());
    }

    QImage shown;
    ModalScript script;
    script.then([&shown](QWidget& about) {
        shown = about.findChild<QWidget*>(QStringLiteral("ProgramIcon"))->grab().toImage();
    });
    script.run([this] { fixture_.control<QPushButton>("bAbout")->click(); });
    QCOMPARE(script.handled(), 1);
    QCOMPARE(shown.size(), QSize(33, 26) * Ratio);

    int opaque = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QColor expected = reference.pixelColor(x, y);
            if (expected.alpha() == 255) {
                ++opaque;
                QCOMPARE(shown.pixelColor(x, y), expected);
            }
        }
    }
    QVERIFY(opaque > 500);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
