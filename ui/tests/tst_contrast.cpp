#include "Contrast.h"
#include "FormsFixture.h"
#include "LinearLight.h"
#include "PictureGrab.h"

#include <algorithm>
#include <map>

#include <QAbstractAnimation>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// What the windows look like in the palette and style this run was started with (light by
// default; the test command runs it again in dark palettes): every coloured text, the leads,
// the button pictures and the checked radio item are measured from grabbed pixels against the
// pixels really behind them, and printed as a table.
namespace {

struct Measured {
    QColor element;
    QColor behind;
    [[nodiscard]] double ratio() const { return ContrastRatio(element, behind); }
};

QColor At(const QImage& image, const QPoint& point)
{
    return image.pixelColor(point);
}

// The commonest colour of an area is its background; the colour that stands out from it most
// is the text's own, where a glyph's stem covers whole pixels.
Measured TextIn(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const QColor behind = QColor::fromRgb(commonest->first);
    QColor text = behind;
    for (const auto& [pixel, count] : counts) {
        if (ContrastRatio(QColor::fromRgb(pixel), behind) > ContrastRatio(text, behind)) {
            text = QColor::fromRgb(pixel);
        }
    }
    return {text, behind};
}

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Report(const char* element, const Measured& measured, double minimum)
{
    qInfo().noquote() << QStringLiteral("%1 | %2 on %3 | %4:1 | needs %5:1")
                             .arg(QString::fromLatin1(element).leftJustified(30))
                             .arg(measured.element.name(), measured.behind.name())
                             .arg(measured.ratio(), 0, 'f', 2)
                             .arg(minimum, 0, 'f', 1);
}

void Require(const char* element, const Measured& measured, double minimum)
{
    Report(element, measured, minimum);
    QVERIFY2(
        measured.ratio() >= minimum,
        qPrintable(
            QStringLiteral("%1: %2:1").arg(QString::fromLatin1(element)).arg(measured.ratio())));
}

// A picture on its button: the button drawn with it, the button drawn with a clear picture of
// the same size in its place (which leaves everything else where it was), and the picture's own
// coverage, so that only the pixels it covers wholly are measured, not its blended edges.
struct PictureOnButton {
    QImage with;
    QImage without;
    QImage coverage;
};

PictureOnButton GrabPicture(QPushButton& button)
{
    const QIcon picture = button.icon();
    const QImage with = Grab(button);
    QPixmap clear(button.iconSize());
    clear.fill(Qt::transparent);
    button.setIcon(QIcon(clear));
    const QImage without = Grab(button);
    button.setIcon(picture);
    const QImage coverage =
        picture.pixmap(button.iconSize(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    return {with, without, coverage};
}

QRect ChangedArea(const QImage& one, const QImage& other)
{
    QRect changed;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

QRect DrawnArea(const QImage& coverage)
{
    QRect drawn;
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            if (qAlpha(coverage.pixel(x, y)) > 0) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

// The solid colours of a picture (each wholly covering several pixels) and the one of them that
// stands out least from what lies behind it.
Measured FaintestPart(const PictureOnButton& grabbed)
{
    constexpr int SolidPixels = 3;
    const QPoint offset = ChangedArea(grabbed.with, grabbed.without).topLeft() -
                          DrawnArea(grabbed.coverage).topLeft();
    std::map<QRgb, std::pair<int, QRgb>> colours;
    for (int y = 0; y < grabbed.coverage.height(); ++y) {
        for (int x = 0; x < grabbed.coverage.width(); ++x) {
            if (qAlpha(grabbed.coverage.pixel(x, y)) == 255) {
                const QPoint at = QPoint(x, y) + offset;
                auto& [count, ground] = colours[grabbed.with.pixel(at)];
                ++count;
                ground = grabbed.without.pixel(at);
            }
        }
    }
    Measured faintest{Qt::black, Qt::black};
    double lowest = 22;
    for (const auto& [drawn, seen] : colours) {
        const Measured part{QColor::fromRgb(drawn), QColor::fromRgb(seen.second)};
        if (seen.first >= SolidPixels && part.ratio() < lowest) {
            lowest = part.ratio();
            faintest = part;
        }
    }
    return faintest;
}

// Whether every item shows its state in full. The windowsvista style, as Windows does, fades an
// indicator into its new state from the first paint after the change, over the theme's
// transition time; until then a grab shows the old state, or a blend of the two. The fade runs
// as an animation the style gives the item.
bool ItemsSettled(const QList<QRadioButton*>& items)
{
    return std::none_of(items.cbegin(), items.cend(), [](const QRadioButton* item) {
        const auto fades = item->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly);
        return std::any_of(fades.cbegin(), fades.cend(), [](const QAbstractAnimation* fade) {
            return fade->state() == QAbstractAnimation::Running;
        });
    });
}

// Paints the dialog as the screen would and waits until its items have settled.
bool SettleItems(QWidget& dialog, const QList<QRadioButton*>& items)
{
    dialog.repaint();
    return QTest::qWaitFor([&items] { return ItemsSettled(items); });
}

bool PaletteIsLight()
{
    return !IsDark(QApplication::palette().color(QPalette::Window));
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void ratiosAreWcags_data();
    void ratiosAreWcags();
    void legibleKeepsWhatAlreadyReads();
    void luminanceIsTheFormulasAtEveryLevel();

    void aboutBoxTextReads_data();
    void aboutBoxTextReads();
    void resistorStandsOutFromThePanel_data();
    void resistorStandsOutFromThePanel();
    void bandsKeepTheirRealColours();
    void picturesStandOutFromTheirButtons_data();
    void picturesStandOutFromTheirButtons();
    void chosenItemShows_data();
    void chosenItemShows();
    void followsTheDesktopIntoTheDark();

private:
    [[nodiscard]] QWidget& shown(const QString& name) const
    {
        QWidget& main = fixture_.window();
        QWidget* window = name == main.objectName() ? &main : main.findChild<QWidget*>(name);
        Q_ASSERT(window != nullptr);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("%s was not exposed", qPrintable(name));
        }
        return *window;
    }

    FormsFixture fixture_;
};

void TestContrast::initTestCase()
{
    const QPalette palette = QApplication::palette();
    qInfo().noquote()
        << QStringLiteral(
               "style %1, platform theme palette: window %2, button %3, base %4, text %5")
               .arg(QApplication::style()->name(), palette.color(QPalette::Window).name(),
                    palette.color(QPalette::Button).name(), palette.color(QPalette::Base).name(),
                    palette.color(QPalette::WindowText).name());
    const QByteArray expected = qgetenv("BANDIVO_EXPECT_PALETTE");
    if (!expected.isEmpty()) {
        // The run was started for a dark palette: make sure the desktop really gave one.
        QCOMPARE(PaletteIsLight() ? QByteArray("light") : QByteArray("dark"), expected);
    }
}

void TestContrast::ratiosAreWcags_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same") << QColor(0x80, 0x80, 0x00) << QColor(0x80, 0x80, 0x00) << 1.0;
    // The grey that just passes for body text on white, a common reference value.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("navy on #323232")
        << QColor(0x00, 0x00, 0x80) << QColor(0x32, 0x32, 0x32) << 1.25;
    QTest::newRow("blue on #323232")
        << QColor(0x00, 0x00, 0xFF) << QColor(0x32, 0x32, 0x32) << 1.49;
    QTest::newRow("black on #323232") << QColor(Qt::black) << QColor(0x32, 0x32, 0x32) << 1.64;
}

void TestContrast::ratiosAreWcags()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    QCOMPARE(qRound(ContrastRatio(one, other) * 100), qRound(ratio * 100));
    // The ratio is the same whichever colour comes first.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    QCOMPARE(qRound(ContrastRatio(other, one) * 100), qRound(ratio * 100));
}

// The 8-bit levels are looked up, other channels worked out: both give the formula's value to
// the bit.
void TestContrast::luminanceIsTheFormulasAtEveryLevel()
{
    const auto formula = [](const QRgba64& rgb) {
        return 0.2126 * LinearLight(rgb.red() / FullChannel) +
               0.7152 * LinearLight(rgb.green() / FullChannel) +
               0.0722 * LinearLight(rgb.blue() / FullChannel);
    };
    for (int level = 0; level < EightBitLevels; ++level) {
        const QColor grey(level, level, level);
        QVERIFY2(RelativeLuminance(grey) == formula(grey.rgba64()), qPrintable(grey.name()));
        const QColor mixed(level, 255 - level, (level * 7) % 256);
        QVERIFY2(RelativeLuminance(mixed) == formula(mixed.rgba64()), qPrintable(mixed.name()));
    }
    for (const quint16 channel : {1, 256, 1000, 32768, 65534}) {
        const QColor deep = QColor::fromRgba64(channel, channel, channel);
        QVERIFY2(RelativeLuminance(deep) == formula(deep.rgba64()),
                 qPrintable(QString::number(channel)));
    }
    // The ends of the scale, and a colour given in another model.
    QCOMPARE(RelativeLuminance(Qt::black), 0.0);
    QCOMPARE(RelativeLuminance(Qt::white), 1.0);
    const QColor red = QColor::fromHsv(0, 255, 255);
    QCOMPARE(RelativeLuminance(red), RelativeLuminance(QColor(255, 0, 0)));
}

void TestContrast::legibleKeepsWhatAlreadyReads()
{
    const QColor navy(0x00, 0x00, 0x80);
    QCOMPARE(Legible(navy, QColor(0xEF, 0xEF, 0xEF), TextContrast), navy);
    const QColor dark(0x32, 0x32, 0x32);
    const QColor lifted = Legible(navy, dark, TextContrast);
    QVERIFY(ContrastRatio(lifted, dark) >= TextContrast);
    // Just as far as needed: one step less would not do.
    QVERIFY(ContrastRatio(lifted.darker(105), dark) < TextContrast);
    // Still a blue.
    QVERIFY(lifted.blue() > lifted.red() && lifted.blue() > lifted.green());
}

void TestContrast::aboutBoxTextReads_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<double>("minimum");
    // The 24-pixel name is large text; the author line of 16 pixels is not.
    QTest::newRow("ProductName") << "ProductName" << QColor(0x00, 0x00, 0x80) << LargeTextContrast;
    QTest::newRow("Label2") << "Label2" << QColor(0x00, 0x00, 0xFF) << TextContrast;
    QTest::newRow("Label1") << "Label1" << QColor() << TextContrast;
    QTest::newRow("Label3") << "Label3" << QColor() << TextContrast;
}

void TestContrast::aboutBoxTextReads()
{
    QFETCH(QString, label);
    QFETCH(QColor, light);
    QFETCH(double, minimum);
    QWidget& about = shown(QStringLiteral("AboutBox"));
    const QImage image = Grab(about);
    const auto* control = about.findChild<QLabel*>(label);
    QVERIFY(control != nullptr);
    const Measured text = TextIn(image, control->geometry());
    Require(qPrintable(QStringLiteral("About box %1").arg(label)), text, minimum);
    if (PaletteIsLight() && light.isValid()) {
        // A light palette shows the colours the About box has always had.
        QCOMPARE(text.element, light);
    }
}

void TestContrast::resistorStandsOutFromThePanel_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("Leg1") << "Leg1";
    QTest::newRow("Leg2") << "Leg2";
    QTest::newRow("Body") << "Body";
}

// The top edge of a lead or of the body against the panel just above it.
void TestContrast::resistorStandsOutFromThePanel()
{
    QFETCH(QString, shape);
    const QImage image = Grab(shown(QStringLiteral("Bandivo")));
    const QRect panel = fixture_.control<QWidget>("Panel1")->geometry();
    const QRect area = fixture_.band(qPrintable(shape))->geometry().translated(panel.topLeft());
    // Off the middle, where nothing lies over the leads.
    const int x = shape == QLatin1String("Leg2") ? area.right() - 8 : area.left() + 8;
    const Measured edge{At(image, {x, area.top()}), At(image, {x, area.top() - 1})};
    Require(qPrintable(QStringLiteral("%1 outline").arg(shape)), edge, GraphicsContrast);
    if (PaletteIsLight()) {
        QCOMPARE(edge.element, QColor(Qt::black));
    }
}

void TestContrast::bandsKeepTheirRealColours()
{
    const QImage image = Grab(shown(QStringLiteral("Bandivo")));
    const QPoint panel = fixture_.control<QWidget>("Panel1")->pos();
    for (const char* band : {"Band1", "Band2", "Band3", "ToleranceBand"}) {
        const QRect area = fixture_.band(band)->geometry().translated(panel);
        const QColor expected =
            band == std::string_view("ToleranceBand") ? QColor(Qt::yellow) : QColor(Qt::red);
        QCOMPARE(At(image, area.center()), expected);
        QCOMPARE(At(image, {area.left(), area.center().y()}), QColor(Qt::black));
    }
    // Left of the first band.
    const QRect body = fixture_.band("Body")->geometry().translated(panel);
    QCOMPARE(At(image, {body.left() + 8, body.center().y()}), QColor(0x80, 0x80, 0x00));
}

void TestContrast::picturesStandOutFromTheirButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("About") << "Bandivo"
                           << "bAbout";
    QTest::newRow("Setup") << "Bandivo"
                           << "bSetup";
    QTest::newRow("Exit") << "Bandivo"
                          << "bExit";
    QTest::newRow("OK") << "ColourSelector"
                        << "OKBtn";
    QTest::newRow("Cancel") << "ColourSelector"
                            << "CancelBtn";
}

// Every solid part of a picture must stand out from the button in a dark palette, where the
// dark parts would otherwise vanish. A light palette draws the pictures as they were designed.
void TestContrast::picturesStandOutFromTheirButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    auto* control = shown(window).findChild<QPushButton*>(button);
    QVERIFY(control != nullptr);
    const Measured faintest = FaintestPart(GrabPicture(*control));
    const QString element = QStringLiteral("%1 picture, faintest part").arg(button);
    if (PaletteIsLight()) {
        Report(qPrintable(element), faintest, GraphicsContrast);
        return;
    }
    Require(qPrintable(element), faintest, GraphicsContrast);
}

void TestContrast::chosenItemShows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("ColourSelector") << "ColourSelector";
    QTest::newRow("SetupBox") << "SetupBox";
}

// The checked indicator's mark against what the same indicator shows unchecked, at its centre.
void TestContrast::chosenItemShows()
{
    QFETCH(QString, window);
    QWidget& dialog = shown(window);
    auto items = dialog.findChildren<QRadioButton*>();
    QVERIFY(items.size() >= 2);
    QRadioButton& item = *items.first();
    QStyleOptionButton option;
    option.initFrom(&item);
    QRect indicator = item.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);

    indicator.translate(item.mapTo(&dialog, QPoint()));

    item.setChecked(true);
    QVERIFY2(SettleItems(dialog, items), "the checked item never settled");
    const QImage checked = Grab(dialog);
    items.at(1)->setChecked(true);
    QVERIFY2(SettleItems(dialog, items), "the unchecked item never settled");
    const QImage unchecked = Grab(dialog);
    const Measured mark{At(checked, indicator.center()), At(unchecked, indicator.center())};
    Require(qPrintable(QStringLiteral("%1 checked mark").arg(window)), mark, GraphicsContrast);
    // The indicator's own edge against the window just left of it: the rim's most solid pixel
    // near the middle of its left side.
    Measured rim{At(checked, indicator.topLeft()), At(checked, indicator.topLeft())};
    for (int y = indicator.center().y() - 2; y <= indicator.center().y() + 2; ++y) {
        for (int x = indicator.left(); x <= indicator.left() + 1; ++x) {
            const Measured here{At(checked, {x, y}), At(checked, {indicator.left() - 1, y})};
            if (here.ratio() > rim.ratio()) {
                rim = here;
            }
        }
    }
    const QString rimName = QStringLiteral("%1 indicator rim").arg(window);
    if (PaletteIsLight()) {
        // The style's own, as it has always been drawn.
        Report(qPrintable(rimName), rim, GraphicsContrast);
        return;
    }
    Require(qPrintable(rimName), rim, GraphicsContrast);
}

// A desktop switched to dark mode while the program runs hands it a new palette.
void TestContrast::followsTheDesktopIntoTheDark()
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    QWidget& about = shown(QStringLiteral("AboutBox"));
    // Windows take up a new application palette through posted events.
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QImage image = Grab(about);
    QApplication::setPalette(before);
    QCoreApplication::processEvents();

    for (const auto& [label, minimum] :
         {std::pair{"ProductName", LargeTextContrast}, std::pair{"Label2", TextContrast}}) {
        const Measured text =
            TextIn(image, about.findChild<QLabel*>(QString::fromLatin1(label))->geometry());
        QCOMPARE(text.behind, QColor(0x32, 0x32, 0x32));
        Require(qPrintable(QStringLiteral("%1 after the switch").arg(QLatin1String(label))), text,
                minimum);
    }
    // And back in the light, the colours are the original ones again.
    if (PaletteIsLight()) {
        const QImage light = Grab(about);
        const Measured name = TextIn(light, about.findChild<QLabel*>("ProductName")->geometry());
        QCOMPARE(name.element, QColor(0x00, 0x00, 0x80));
    }
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
