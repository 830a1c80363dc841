#include "FormsFixture.h"
#include "PictureGrab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

// The windows under every style installed here: the fixed layouts must show every caption
// whole and the value at its own size whatever style the desktop picks, since the program, not
// the style, owns the metrics that decide whether text fits.
namespace {

constexpr int PictureSide = 16;
// What Qt's styles leave between a button's picture and its caption.
constexpr int PictureSpacing = 4;
constexpr int ValuePixelSize = 13;

QString Shown(const QString& caption)
{
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

int TextWidth(const QWidget& control, const QString& caption)
{
    return control.fontMetrics().horizontalAdvance(Shown(caption));
}

// Collects every clipped caption of a window, so that one run names them all, and the tightest
// fit among the controls of fixed size, so that the log shows how much room is left. (Labels
// and group titles are sized to their text.)
class FitReport {
public:
    void check(bool fits, const QWidget& control, const QString& what, int needed, int room)
    {
        const QString described = QStringLiteral("%1 \"%2\": needs %3, has %4")
                                      .arg(control.objectName(), Shown(what))
                                      .arg(needed)
                                      .arg(room);
        if (!fits) {
            problems_.append(described);
        }
        const bool fixedSize = qobject_cast<const QAbstractButton*>(&control) != nullptr;
        if (fixedSize && (tightest_.isEmpty() || room - needed < leastSpare_)) {
            leastSpare_ = room - needed;
            tightest_ = described;
        }
    }
    [[nodiscard]] QString text() const { return problems_.join(QStringLiteral("; ")); }
    [[nodiscard]] bool isEmpty() const { return problems_.isEmpty(); }
    [[nodiscard]] QString tightest() const { return tightest_; }

private:
    QStringList problems_;
    QString tightest_;
    int leastSpare_ = 0;
};

// The controls of this window alone: the dialogs are the main window's children.
template <typename Control> QList<Control*> ControlsOf(const QWidget& window)
{
    QList<Control*> controls = window.findChildren<Control*>();
    controls.removeIf([&window](const Control* control) { return control->window() != &window; });
    return controls;
}

void CheckRadioItems(const QWidget& window, FitReport& report)
{
    for (auto* group : ControlsOf<QGroupBox>(window)) {
        QStyleOptionGroupBox box;
        box.initFrom(group);
        box.text = group->title();
        box.textAlignment = group->alignment();
        box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &box,
                                                           QStyle::SC_GroupBoxLabel, group);
        const int titleWidth = TextWidth(*group, group->title());
        report.check(titleWidth <= title.width() && group->rect().contains(title), *group,
                     group->title(), titleWidth, title.width());

        const QRect inside = group->contentsRect();
        for (auto* item : group->findChildren<QRadioButton*>()) {
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            const QRect contents =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            const QRect indicator =
                item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
            const int width = TextWidth(*item, item->text());
            const bool whole = width <= contents.width() && !contents.intersects(indicator) &&
                               item->rect().contains(contents) &&
                               inside.contains(item->geometry()) &&
                               contents.height() >= item->fontMetrics().height();
            report.check(whole, *item, item->text(), width, contents.width());
        }
    }
}

// A push button's caption shares the style's contents rectangle with its picture: beside it
// for a button that keeps its picture at a margin, centred with it otherwise.
void CheckButtons(const QWidget& window, FitReport& report)
{
    for (auto* button : ControlsOf<QPushButton>(window)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = TextWidth(*button, button->text());
        const int needed = width + PictureSide + PictureSpacing;
        report.check(needed <= contents.width() && button->rect().contains(contents), *button,
                     button->text(), needed, contents.width());
    }
}

void CheckLabels(const QWidget& window, FitReport& report)
{
    for (auto* label : ControlsOf<QLabel>(window)) {
        const QRect contents = label->contentsRect();
        const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        report.check(needed.width() <= contents.width() && needed.height() <= contents.height(),
                     *label, label->text(), needed.width(), contents.width());
    }
}

void CheckWindow(QWidget& window, FitReport& report)
{
    CheckRadioItems(window, report);
    CheckButtons(window, report);
    CheckLabels(window, report);
}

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
    // The test command installs Debian's adwaita-qt6: the style Debian gives Qt programs on
    // GNOME, with metrics far roomier than the layout was drawn for.
    const QStringList keys = QStyleFactory::keys();
    QVERIFY2(keys.contains(QStringLiteral("Adwaita")), qPrintable(keys.join(u' ')));
    QVERIFY2(keys.contains(QStringLiteral("Adwaita-Dark")), qPrintable(keys.join(u' ')));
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

    FitReport report;
    CheckWindow(*shown, report);
    qInfo().noquote() << "tightest:" << report.tightest();
    QVERIFY2(report.isEmpty(), qPrintable(report.text()));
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
        QVERIFY2(left >= PictureMargin && left < PictureMargin + PictureSide,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(QLatin1String(name)).arg(left)));
    }
}

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
