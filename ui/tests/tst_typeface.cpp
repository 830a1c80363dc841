#include "CaptionFit.h"
#include "FormsFixture.h"
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

// The program's typeface on a Windows that may have none of the program's fonts: the program
// brings Liberation Sans along. Run once on a Windows that sees the host's Liberation Sans, where
// it keeps what each window and each of Qt's own boxes shows, and once on one that sees no host
// font at all, where every text must still take Liberation Sans, every caption show whole, and
// every window show the very pixels that the first run kept.
//
// Environment: BANDIVO_HOST_FONTS ("seen" or "unseen"), and BANDIVO_TYPEFACE_GRABS, the folder
// where the first run leaves its pictures for the second.
namespace {

const QString Family = QStringLiteral("Liberation Sans");

// What is grabbed from each window: the windows themselves, and the boxes Qt makes itself.
const QStringList Shown = {QStringLiteral("Bandivo"),        QStringLiteral("AboutBox"),
                           QStringLiteral("ColourSelector"), QStringLiteral("ToleranceSelector"),
                           QStringLiteral("SetupBox"),       QStringLiteral("warning"),
                           QStringLiteral("tooltip"),        QStringLiteral("context menu")};

QString Described(const QImage& image, const QImage& kept)
{
    if (image.size() != kept.size()) {
        return QStringLiteral("%1 x %2 pixels where %3 x %4 were kept")
            .arg(image.width())
            .arg(image.height())
            .arg(kept.width())
            .arg(kept.height());
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kept.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    return differing == 0 ? QString()
                          : QStringLiteral("%1 pixels differ, the first at %2,%3")
                                .arg(differing)
                                .arg(first.x())
                                .arg(first.y());
}

} // namespace

class TestTypeface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { fixture_.close(); }

    void everyTextTakesTheProgramsFace_data();
    void everyTextTakesTheProgramsFace();
    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
    void everyWindowShowsTheSamePixels_data();
    void everyWindowShowsTheSamePixels();

private:
    QWidget* form(const QString& name) const;
    // Grabs what is shown into the image, which stays null if nothing was.
    void grab(const QString& shown, QImage& image);

    FormsFixture fixture_;
    bool hostFontsSeen_ = false;
    QDir grabs_;
};

void TestTypeface::initTestCase()
{
    const QString hostFonts = qEnvironmentVariable("BANDIVO_HOST_FONTS");
    QVERIFY2(hostFonts == QLatin1String("seen") || hostFonts == QLatin1String("unseen"),
             "BANDIVO_HOST_FONTS is neither seen nor unseen");
    hostFontsSeen_ = hostFonts == QLatin1String("seen");
    grabs_.setPath(qEnvironmentVariable("BANDIVO_TYPEFACE_GRABS"));
    QVERIFY2(grabs_.mkpath(QStringLiteral(".")), "BANDIVO_TYPEFACE_GRABS names no folder");

    // What Windows has before the program adds its own: the test means nothing on a Windows
    // that is not the one it was told of.
    const QStringList families = QFontDatabase::families();
    QVERIFY2(families.contains(Family) == hostFontsSeen_,
             qPrintable(QStringLiteral("Windows has: ") + families.join(QStringLiteral(", "))));
    // Steady pictures: the value field's text cursor does not blink.
    QApplication::setCursorFlashTime(0);
    fixture_.open();
    BuildDialogs(fixture_.forms());
}

QWidget* TestTypeface::form(const QString& name) const
{
    QWidget& main = fixture_.window();
    return name == main.objectName() ? &main : main.findChild<QWidget*>(name);
}

void TestTypeface::everyTextTakesTheProgramsFace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    for (const QString& name : Shown.mid(0, 5)) {
        const QWidget* window = form(name);
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() == window &&
                (qobject_cast<const QLabel*>(control) != nullptr ||
                 qobject_cast<const QAbstractButton*>(control) != nullptr ||
                 qobject_cast<const QGroupBox*>(control) != nullptr ||
                 qobject_cast<const QLineEdit*>(control) != nullptr)) {
                const auto* button = qobject_cast<const QAbstractButton*>(control);
                const QString text =
                    name + u'/' +
                    (control->objectName().isEmpty() && button != nullptr ? button->text()
                                                                          : control->objectName());
                QTest::newRow(qPrintable(text)) << text << control->font();
            }
        }
    }
    QTest::addRow("warning") << QStringLiteral("warning") << QApplication::font("QMessageBox");
    QTest::addRow("tooltip") << QStringLiteral("tooltip") << QToolTip::font();
    QTest::addRow("context menu") << QStringLiteral("context menu") << QApplication::font("QMenu");
}

// The face the font engine found, which is the one the text is drawn in.
void TestTypeface::everyTextTakesTheProgramsFace()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QCOMPARE(QFontInfo(font).family(), Family);
}

void TestTypeface::everyCaptionShowsWhole_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& name : Shown.mid(0, 5)) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestTypeface::everyCaptionShowsWhole()
{
    QFETCH(QString, window);
    QWidget* shown = form(window);
    QVERIFY(shown != nullptr);
    // Shown without a modal loop, so the layouts are applied just as when it is opened.
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    CaptionFitReport report;
    report.add(window, CaptionFits(*shown));
    if (shown != &fixture_.window()) {
        shown->hide();
    }
    qInfo().noquote() << "tightest:" << report.tightest();
    QVERIFY2(report.faults().isEmpty(), qPrintable(report.faults().join(QStringLiteral("; "))));
}

void TestTypeface::grab(const QString& shown, QImage& image)
{
    TBandivo& main = fixture_.window();
    if (shown == QLatin1String("warning")) {
        // A multiplier beyond blue for Band 3, which the program refuses with its warning.
        ModalScript script;
        script
            .then([](QWidget& dialog) {
                QTest::mouseClick(Item(dialog, QStringLiteral("7 Violet")), Qt::LeftButton);
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")),
                                  Qt::LeftButton);
            })
            .then([&image](QWidget& box) {
                QVERIFY(QTest::qWaitForWindowExposed(&box));
                image = box.grab().toImage();
                QTest::keyClick(&box, Qt::Key_Return);
            });
        script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
    } else if (shown == QLatin1String("tooltip")) {
        QWidget* band = fixture_.band("Band1");
        QToolTip::showText(band->mapToGlobal(band->rect().center()), band->toolTip(), band);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible()) {
                image = window->grab().toImage();
            }
        }
        QToolTip::hideText();
    } else if (shown == QLatin1String("context menu")) {
        ValueEdit& edit = *fixture_.edit();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, edit.rect().center(),
                                edit.mapToGlobal(edit.rect().center()));
        QApplication::sendEvent(&edit, &event);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            image = menu->grab().toImage();
            menu->close();
        }
    } else {
        QWidget* window = form(shown);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        image = window->grab().toImage();
        if (window != &main) {
            window->hide();
        }
    }
    image = image.convertToFormat(QImage::Format_RGB32);
}

void TestTypeface::everyWindowShowsTheSamePixels_data()
{
    QTest::addColumn<QString>("shown");
    for (const QString& shown : Shown) {
        QTest::newRow(qPrintable(shown)) << shown;
    }
}

void TestTypeface::everyWindowShowsTheSamePixels()
{
    QFETCH(QString, shown);
    QImage image;
    grab(shown, image);
    QVERIFY2(!image.isNull(), "nothing was shown");
    const QString file = grabs_.filePath(shown + QStringLiteral(".png"));
    if (hostFontsSeen_) {
        QVERIFY(image.save(file));
        return;
    }
    const QImage kept(file);
    QVERIFY2(!kept.isNull(), qPrintable(file + QStringLiteral(" was not kept")));
    const QString difference = Described(image, kept.convertToFormat(QImage::Format_RGB32));
    if (!difference.isEmpty()) {
        image.save(grabs_.filePath(shown + QStringLiteral(" without host fonts.png")));
    }
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestTypeface)
#include "tst_typeface.moc"
