#include "CaptionFit.h"
#include "FormsFixture.h"
#include "PictureGrab.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

// The windows under every style installed here: the fixed layouts must show every caption
// whole and the value at its own size whatever style the desktop picks, since the program, not
// the style, owns the metrics that decide whether text fits.
namespace {

constexpr int ValuePixelSize = 13;

// The room the value field gives its text, as QLineEdit itself works it out.
int ValueRoom(const ValueEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(edit.textMargins());
    // QLineEdit keeps 2 pixels free on either side of its text.
    return contents.width() - 4;
}

} // namespace

class TestStyles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
    void valueKeepsItsSize_data();
    void valueKeepsItsSize();
    void dialogPicturesStandAtTheirMargin_data();
    void dialogPicturesStandAtTheirMargin();

private:
    void openUnder(const QString& style);

    FormsFixture fixture_;
};

void TestStyles::initTestCase()
{
    // The styles the test command makes sure of: on Linux Debian's adwaita-qt6, the style Debian
    // gives Qt programs on GNOME, with metrics far roomier than the layout was drawn for; on
    // Windows the desktop's own.
    const QStringList keys = QStyleFactory::keys();
    const QStringList expected =
        qEnvironmentVariable("BANDIVO_EXPECT_STYLES").split(u' ', Qt::SkipEmptyParts);
    QVERIFY2(!expected.isEmpty(), "BANDIVO_EXPECT_STYLES names no style");
    for (const QString& style : expected) {
        QVERIFY2(keys.contains(style),
                 qPrintable(style + QStringLiteral(" in ") + keys.join(u' ')));
    }
}

void TestStyles::cleanup()
{
    fixture_.close();
}

void TestStyles::openUnder(const QString& style)
{
    QApplication::setStyle(style);
    QCOMPARE(QApplication::style()->name().toLower(), style.toLower());
    fixture_.open();
}

void TestStyles::everyCaptionShowsWhole_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("window");
    for (const QString& style : QStyleFactory::keys()) {
        for (const char* window :
             {"Bandivo", "AboutBox", "ColourSelector", "ToleranceSelector", "SetupBox"}) {
            QTest::addRow("%s %s", qPrintable(style), window)
                << style << QString::fromLatin1(window);
        }
    }
}

void TestStyles::everyCaptionShowsWhole()
{
    QFETCH(QString, style);
    QFETCH(QString, window);
    openUnder(style);

    QWidget& main = fixture_.window();
    QWidget* shown = window == main.objectName() ? &main : main.findChild<QWidget*>(window);
    QVERIFY(shown != nullptr);
    const QSize client = shown->size();
    // Shown without a modal loop, so the layouts are applied just as when it is opened.
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->size(), client);

    CaptionFitReport report;
    report.add(window, CaptionFits(*shown));
    qInfo().noquote() << "tightest:" << report.tightest();
    QVERIFY2(report.faults().isEmpty(), qPrintable(report.faults().join(QStringLiteral("; "))));
}

void TestStyles::valueKeepsItsSize_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fullSize");
    for (const QString& style : QStyleFactory::keys()) {
        for (const char* value : {"2200", "2200K", "4700K", "22200", "98LOADS"}) {
            QTest::addRow("%s %s", qPrintable(style), value)
                << style << QString::fromLatin1(value) << (qstrlen(value) <= 5);
        }
    }
}

void TestStyles::valueKeepsItsSize()
{
    QFETCH(QString, style);
    QFETCH(QString, value);
    QFETCH(bool, fullSize);
    openUnder(style);

    ValueEdit& edit = *fixture_.edit();
    edit.setProgramText(value);
    QCOMPARE(edit.text(), value);
    if (fullSize) {
        QCOMPARE(edit.font().pixelSize(), ValuePixelSize);
    } else {
        QVERIFY(edit.font().pixelSize() < ValuePixelSize);
    }
    // Whole, with a pixel to spare for the text cursor.
    const int width = edit.fontMetrics().horizontalAdvance(value);
    QVERIFY2(width + 1 <= ValueRoom(edit),
             qPrintable(QStringLiteral("%1 of %2").arg(width).arg(ValueRoom(edit))));
}

void TestStyles::dialogPicturesStandAtTheirMargin_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("dialog");
    for (const QString& style : QStyleFactory::keys()) {
        for (const char* dialog : {"ColourSelector", "ToleranceSelector", "SetupBox"}) {
            QTest::addRow("%s %s", qPrintable(style), dialog)
                << style << QString::fromLatin1(dialog);
        }
    }
}

// All three dialogs keep their OK and Cancel pictures 2 pixels from the buttons' left edge,
// however the style would centre a picture with its caption: what the picture changes on the
// button starts within its 16-pixel square from there.
void TestStyles::dialogPicturesStandAtTheirMargin()
{
    QFETCH(QString, style);
    QFETCH(QString, dialog);
    openUnder(style);
    auto* shown = fixture_.window().findChild<QWidget*>(dialog);
    QVERIFY(shown != nullptr);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    for (const char* name : {"OKBtn", "CancelBtn"}) {
        auto* button = shown->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button != nullptr);
        const auto [with, without] = GrabWithAndWithoutPicture(*button);
        int left = with.width();
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < left; ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    left = x;
                }
            }
        }
        constexpr int PictureMargin = 2;
        QVERIFY2(left >= PictureMargin && left < PictureMargin + BitmapButton::PictureSize,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(QLatin1String(name)).arg(left)));
    }
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
