/*
 * Drives modal dialogs through the real window: a test queues steps in a ModalScript, then run()
 * performs the click that opens a dialog and the steps act on it. Because a modal dialog holds up
 * the code that opened it, the steps are queued beforehand, and the results are read after run()
 * returns. The fixture is opened and closed around each test, so expectations start from four
 * red-coded bands reading 2200 with 5% tolerance. Data-driven tests pair a _data function, which
 * fills a table, with a test body that fetches one row at a time.
 */
#include "FormsFixture.h"
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace colourcode;

// Lets the QtTest tables carry these types through addColumn and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(colourcode::Colour)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const QString MultiplierWarningText =
    QStringLiteral("Multiplier band cannot have a value greater than 6");
const QString FirstBandWarningText = QStringLiteral("First band cannot have a value of 0");

// A step that picks an item and presses OK.
ModalScript::Step Choose(const QString& caption)
{
    // The caption is captured by value because the step runs long after this function has
    // returned.
    return [caption](QWidget& dialog) {
        QRadioButton* item = Item(dialog, caption);
        // A failed check returns from the lambda only, so a missing item leaves the dialog without
        // its OK click and the test carries on after run() with a recorded failure.
        QVERIFY2(item != nullptr, qPrintable(caption));
        QTest::mouseClick(item, Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    };
}

// A step that notes which item the dialog preselected, then picks another and presses OK.
ModalScript::Step NoteAndChoose(QString& preselected, const QString& caption)
{
    // The string is captured by reference and written when the dialog shows, so the caller's
    // variable must outlive the script run.
    return [&preselected, caption](QWidget& dialog) {
        // Read before the choice, since clicking another radio button would replace the
        // preselected one.
        preselected = SelectedItem(dialog);
        Choose(caption)(dialog);
    };
}

// A step that checks a warning and dismisses it.
ModalScript::Step ExpectWarning(const QString& text, QWidget* closedDialog)
{
    // The text is copied into the step, but the dialog is held as a bare pointer and must still
    // exist when the warning appears.
    return [text, closedDialog](QWidget& modal) {
        // The cast fails for a modal that is not a message box, such as the selection dialog still
        // being open, and the check below then ends the step before the box is used.
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->text(), text);
        // Comparing the whole set proves that OK is the sole button, so the box offers no choice.
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // The refusal comes after the selection dialog has gone, not on top of it. Checking while
        // the box is still up is what pins down that order.
        QVERIFY2(!closedDialog->isVisible(), "the warning follows the closed dialog");
        // Return presses the OK button and ends the box, letting the code that showed it continue.
        QTest::keyClick(box, Qt::Key_Return);
    };
}

} // namespace

// The three selection dialogs and the About box, shown modally from the main window.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every data row as well as every plain test, so no row
    // inherits the bands, tolerance or dialog positions of the one before.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void typicalEventFromEndToEnd();
    void anyMouseButtonOnABandOpensTheColourDialog_data();
    void anyMouseButtonOnABandOpensTheColourDialog();
    void acceptedColourRepaintsTheBand_data();
    void acceptedColourRepaintsTheBand();
    void dismissedDialogChangesNothing_data();
    void dismissedDialogChangesNothing();
    void refusedColourWarnsAndChangesNothing_data();
    void refusedColourWarnsAndChangesNothing();
    void onlyTheBandsTakePresses();

    void toleranceDialogPreselectsAndApplies();
    void setupSwitchesToFiveBandsAndBack();
    void cancelledSetupRecomposesOverTypedText();

    void dialogsMatchTheirLayouts_data();
    void dialogsMatchTheirLayouts();
    void dialogsAreCentredOnceThenKeepTheirPlace();
    void dialogHiddenBeforeItShowedIsCentredAgain();
    void dialogsBuildTheirControlsWhenFirstNeeded_data();
    void dialogsBuildTheirControlsWhenFirstNeeded();

    void aboutBoxClosesOnEnterOnlyAndChangesNothing();

private:
    // The name is needed just for the duration of the call, so passing qPrintable() is fine: its
    // temporary lives until the whole call expression ends.
    void pressBand(const char* name, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(fixture_.band(name), button);
    }
    void clickButton(const char* name) const
    {
        QTest::mouseClick(fixture_.control<QPushButton>(name), Qt::LeftButton);
    }
    // Goes through the Setup dialog as a user would instead of setting a state directly. A failed
    // QCOMPARE here leaves this helper alone; the calling test goes on.
    void chooseFiveBands(bool five) const
    {
        ModalScript script;
        script.then(Choose(five ? QStringLiteral("5 Band") : QStringLiteral("4 Band")));
        script.run([this] { clickButton("bSetup"); });
        QCOMPARE(script.handled(), 1);
    }

    // One fixture serves the whole test object; init and cleanup open and close it between tests.
    FormsFixture fixture_;
};

// Follows one change through every visible result. The start value 2200 is red, red, red, or 22 ×
// 10²; orange as the multiplier makes it 22 × 10³, shown as 22K, while the two digit bands stay
// red.
void TestDialogs::typicalEventFromEndToEnd()
{
    ModalScript script;
    QString preselected;
    script.then(NoteAndChoose(preselected, QStringLiteral("3 Orange")));
    script.run([this] { pressBand("Band3"); });

    QCOMPARE(script.handled(), 1);
    // Checks that no modal appeared beyond the scripted one, for example a warning on an allowed
    // colour.
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(preselected, QStringLiteral("2 Red"));
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("22K"));
    QCOMPARE(fixture_.band("Band1")->fillColour(), Red);
    QCOMPARE(fixture_.band("Band2")->fillColour(), Red);
    QCOMPARE(fixture_.band("Band3")->fillColour(), Orange);
}

void TestDialogs::anyMouseButtonOnABandOpensTheColourDialog_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<Qt::MouseButton>("button");

    // Crosses three bands with three buttons into nine rows, with names such as "Band2 right".
    for (const char* band : {"Band1", "Band2", "Band3"}) {
        for (const auto& [name, button] :
             {std::pair{"left", Qt::LeftButton}, std::pair{"right", Qt::RightButton},
              std::pair{"middle", Qt::MiddleButton}}) {
            QTest::addRow("%s %s", band, name) << QString::fromLatin1(band) << button;
        }
    }
}

void TestDialogs::anyMouseButtonOnABandOpensTheColourDialog()
{
    QFETCH(QString, band);
    QFETCH(Qt::MouseButton, button);

    ModalScript script;
    QString title;
    QString preselected;
    // Title and selection are noted inside the step and compared after run(), so a mismatch cannot
    // leave the step before Escape has closed the dialog.
    script.then([&](QWidget& dialog) {
        title = dialog.windowTitle();
        preselected = SelectedItem(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    script.run([&] { pressBand(qPrintable(band), button); });

    QCOMPARE(script.handled(), 1);
    QCOMPARE(title, QStringLiteral("Colour Selector"));
    // The same item is expected for each band because 2200 has red in all three.
    QCOMPARE(preselected, QStringLiteral("2 Red"));
}

void TestDialogs::acceptedColourRepaintsTheBand_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("text");

    // Each row changes one band of 2200. Yellow first gives 42 × 10² = 4200, black second gives 20
    // × 10² = 2000, and blue as multiplier gives 22 × 10⁶ = 22M. The last row picks the colour
    // already there and must leave the text as it was.
    QTest::newRow("first digit") << "Band1"
                                 << "4 Yellow" << Yellow << "4200";
    QTest::newRow("second digit black") << "Band2"
                                        << "0 Black" << Black << "2000";
    QTest::newRow("blue multiplier") << "Band3"
                                     << "6 Blue" << Blue << "22M";
    QTest::newRow("same colour again") << "Band2"
                                       << "2 Red" << Red << "2200";
}

void TestDialogs::acceptedColourRepaintsTheBand()
{
    QFETCH(QString, band);
    QFETCH(QString, item);
    QFETCH(Colour, colour);
    QFETCH(QString, text);

    ModalScript script;
    script.then(Choose(item));
    script.run([&] { pressBand(qPrintable(band)); });

    QCOMPARE(script.handled(), 1);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(fixture_.band(qPrintable(band))->fillColour(), colour);
    QCOMPARE(fixture_.edit()->text(), text);
}

void TestDialogs::dismissedDialogChangesNothing_data()
{
    QTest::addColumn<int>("how");
    // The number selects the way out in the test body: 0 clicks Cancel, 1 presses Escape and 2
    // calls close(), which stands in for the title bar button.
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("title bar") << 2;
}

void TestDialogs::dismissedDialogChangesNothing()
{
    QFETCH(int, how);
    // A typed value of 47K makes the second band violet, so a leaked choice of white would show up
    // in both the text and the band.
    fixture_.typeValue(QStringLiteral("47K"));

    ModalScript script;
    script.then([how](QWidget& dialog) {
        // Selecting white first gives the dismissal something to discard; without it the test
        // would pass even if Cancel applied the selection.
        QTest::mouseClick(Item(dialog, QStringLiteral("9 White")), Qt::LeftButton);
        if (how == 0) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                              Qt::LeftButton);
        } else if (how == 1) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.close();
        }
    });
    script.run([this] { pressBand("Band2"); });
    QCOMPARE(script.handled(), 1);
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("47K"));
    QCOMPARE(fixture_.band("Band2")->fillColour(), Violet);

    // The next showing preselects from the band again, not from the cancelled choice.
    QString preselected;
    ModalScript again;
    // This step leaves the dialog open, so ending it is left to the script.
    again.then([&preselected](QWidget& dialog) { preselected = SelectedItem(dialog); });
    again.run([this] { pressBand("Band2"); });
    QCOMPARE(preselected, QStringLiteral("7 Violet"));
}

void TestDialogs::refusedColourWarnsAndChangesNothing_data()
{
    QTest::addColumn<bool>("fiveBands");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("text");

    // Violet is 7 and white is 9, both above the multiplier limit of 6. With five bands the
    // multiplier moves to Band4, and the untouched value is 222 × 10² = 22200. Black on the first
    // band is a leading 0 and has its own warning.
    QTest::newRow("violet multiplier") << false << "Band3"
                                       << "7 Violet" << MultiplierWarningText << "2200";
    QTest::newRow("white multiplier of five") << true << "Band4"
                                              << "9 White" << MultiplierWarningText << "22200";
    QTest::newRow("black first band") << false << "Band1"
                                      << "0 Black" << FirstBandWarningText << "2200";
}

void TestDialogs::refusedColourWarnsAndChangesNothing()
{
    QFETCH(bool, fiveBands);
    QFETCH(QString, band);
    QFETCH(QString, item);
    QFETCH(QString, warning);
    QFETCH(QString, text);
    // The switch needs its own script and must come first, since Band4 is hidden while there are
    // four bands.
    if (fiveBands) {
        chooseFiveBands(true);
    }

    ModalScript script;
    // The order of the steps matters: the colour dialog takes the first and the warning that
    // follows it takes the second, hence the count of two below.
    script.then(Choose(item)).then(ExpectWarning(warning, &fixture_.forms().ColourSelector));
    script.run([&] { pressBand(qPrintable(band)); });

    QCOMPARE(script.handled(), 2);
    QCOMPARE(script.unexpected(), 0);
    // Red is right for every row, because the fixture starts with red bands and the switch to five
    // adds another red one.
    QCOMPARE(fixture_.band(qPrintable(band))->fillColour(), Red);
    QCOMPARE(fixture_.edit()->text(), text);
}

void TestDialogs::onlyTheBandsTakePresses()
{
    // The hidden fourth band lies on the body; a press there reaches the body, which does nothing.
    for (const char* name : {"Body", "Leg1", "Leg2", "Panel1"}) {
        // The script is given no steps, so a dialog opened by the press counts as unexpected.
        ModalScript script;
        script.run([&] { QTest::mouseClick(fixture_.control<QWidget>(name), Qt::LeftButton); },
                   200);
        QVERIFY2(script.unexpected() == 0, name);
    }
    ModalScript script;
    const QWidget* body = fixture_.control<QWidget>("Body");
    // Both positions are relative to the parent widget, so for siblings the difference is the
    // band's centre in the body's own coordinates, which is what childAt() and mouseClick() take.
    const QPoint band4Centre = fixture_.band("Band4")->geometry().center() - body->pos();
    // Confirms that no child of the body covers the point, so the press really lands on the body.
    QCOMPARE(body->childAt(band4Centre), nullptr);
    script.run(
        [&] {
            QTest::mouseClick(fixture_.control<QWidget>("Body"), Qt::LeftButton, {}, band4Centre);
        },
        200);
    QCOMPARE(script.unexpected(), 0);
}

void TestDialogs::toleranceDialogPreselectsAndApplies()
{
    QString title;
    QString preselected;
    ModalScript script;
    script.then([&](QWidget& dialog) {
        title = dialog.windowTitle();
        preselected = SelectedItem(dialog);
        Choose(QStringLiteral("10% Silver"))(dialog);
    });
    // Queued now but used by the second run: each opening of the dialog takes the next step, so
    // the first press picks silver and the second picks brown.
    script.then(Choose(QStringLiteral("1% Brown")));
    script.run([this] { pressBand("ToleranceBand"); });
    QCOMPARE(title, QStringLiteral("Tolerance Selector"));
    QCOMPARE(preselected, QStringLiteral("5% Gold"));
    QCOMPARE(fixture_.toleranceFigure(), QStringLiteral("10"));
    QCOMPARE(fixture_.band("ToleranceBand")->fillColour(), Silver);

    script.run([this] { pressBand("ToleranceBand", Qt::RightButton); });
    QCOMPARE(fixture_.toleranceFigure(), QStringLiteral("1"));
    QCOMPARE(fixture_.band("ToleranceBand")->fillColour(), Brown);
    // Two tolerance changes must not touch the resistance text.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("2200"));
}

void TestDialogs::setupSwitchesToFiveBandsAndBack()
{
    QString preselected;
    ModalScript script;
    script.then(NoteAndChoose(preselected, QStringLiteral("5 Band")));
    script.run([this] { clickButton("bSetup"); });
    QCOMPARE(preselected, QStringLiteral("4 Band"));
    // The added band is red too, so the value becomes 222 × 10² = 22200 instead of staying at
    // 2200.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("22200"));
    QVERIFY(fixture_.band("Band4")->isVisible());
    QCOMPARE(fixture_.band("Band4")->fillColour(), Red);
    QCOMPARE(fixture_.edit()->typingLimit(), 5);

    // With five bands, Band3 is a digit and accepts white; back to four it is the multiplier.
    ModalScript white;
    // White would be refused as a multiplier, but as the third digit it gives 229 × 10² = 22900.
    white.then(Choose(QStringLiteral("9 White")));
    white.run([this] { pressBand("Band3"); });
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("22900"));

    ModalScript back;
    back.then(NoteAndChoose(preselected, QStringLiteral("4 Band")));
    back.run([this] { clickButton("bSetup"); });
    QCOMPARE(preselected, QStringLiteral("5 Band"));
    // Back with four bands, the white Band3 becomes a multiplier of 9. This way round the colour
    // dialog's limit of 6 is not applied, and the field shows this word after the two digits
    // instead of a number.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("22LOADS"));
    QVERIFY(!fixture_.band("Band4")->isVisible());
    QCOMPARE(fixture_.edit()->typingLimit(), 4);
}

void TestDialogs::cancelledSetupRecomposesOverTypedText()
{
    fixture_.typeValue(QStringLiteral("4K"));
    ModalScript script;
    script.then([](QWidget& dialog) {
        // Picks the other type before Escape, so the checks for four bands below prove that the
        // choice was dropped.
        QTest::mouseClick(Item(dialog, QStringLiteral("5 Band")), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    script.run([this] { clickButton("bSetup"); });
    QCOMPARE(script.handled(), 1);
    // Still four bands, yellow, black and black, now written out as the program composes them.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("40"));
    // The rewritten text must count as the program's own, not as something the user typed.
    QVERIFY(!fixture_.edit()->userModified());
    QVERIFY(!fixture_.band("Band4")->isVisible());
    QCOMPARE(fixture_.edit()->typingLimit(), 4);
}

// Expected geometry and texts of one selection dialog. The items are listed column by column, top
// to bottom, an order the row arithmetic in the test relies on. The type stands at global scope
// because its metatype declaration below has to.
struct DialogLayout {
    QSize client;
    QRect ok;
    QRect cancel;
    QRect group;
    QString groupName;
    QStringList items;
    int columns = 1;
    QString okHint;
    QString cancelHint;
};
Q_DECLARE_METATYPE(DialogLayout)

void TestDialogs::dialogsMatchTheirLayouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<DialogLayout>("layout");

    QTest::newRow("colours") << "ColourSelector"
                             << "Colour Selector"
                             << DialogLayout{{192, 191},
                                             {24, 160, 77, 27},
                                             {104, 160, 77, 27},
                                             {8, 8, 177, 145},
                                             "ColourGroup",
                                             {"0 Black", "1 Brown", "2 Red", "3 Orange", "4 Yellow",
                                              "5 Green", "6 Blue", "7 Violet", "8 Grey", "9 White"},
                                             2,
                                             "Accept colour change",
                                             "Cancel colour change"};
    // Four items in two columns make two rows, so the group is lower than the colour dialog's and
    // the buttons sit higher.
    QTest::newRow("tolerances") << "ToleranceSelector"
                                << "Tolerance Selector"
                                << DialogLayout{{192, 118},
                                                {24, 88, 77, 27},
                                                {104, 88, 77, 27},
                                                {8, 8, 177, 73},
                                                "ColourGroup",
                                                {"1% Brown", "2% Red", "5% Gold", "10% Silver"},
                                                2,
                                                "Accept tolerance change",
                                                "Cancel tolerance change"};
    // The one layout with a single column; its buttons are stacked to the right of the group
    // instead of below it.
    QTest::newRow("setup") << "SetupBox"
                           << "Setup Resistor Type"
                           << DialogLayout{{177, 85},
                                           {96, 8, 77, 27},
                                           {95, 40, 77, 27},
                                           {8, 8, 81, 73},
                                           "Types",
                                           {"4 Band", "5 Band"},
                                           1,
                                           "Accept resistor type change",
                                           "Cancel resistor type change"};
}

void TestDialogs::dialogsMatchTheirLayouts()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(DialogLayout, layout);

    auto* dialog = fixture_.window().findChild<QDialog*>(name);
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), title);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, which is why
    // fixed rectangles can be compared.
    QCOMPARE(dialog->minimumSize(), layout.client);
    QCOMPARE(dialog->maximumSize(), layout.client);

    // The controls are built when the dialog is first shown; shown, the items stand column by
    // column inside the group, and OK has the focus.
    ModalScript script;
    script.then([&](QWidget& shown) {
        // Makes sure that the script caught the dialog found by name, not some other modal window.
        QCOMPARE(&shown, static_cast<QWidget*>(dialog));
        auto* ok = shown.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        auto* cancel = shown.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        auto* group = shown.findChild<QWidget*>(layout.groupName);
        QVERIFY(ok != nullptr && cancel != nullptr && group != nullptr);
        QCOMPARE(ok->geometry(), layout.ok);
        QCOMPARE(cancel->geometry(), layout.cancel);
        QCOMPARE(group->geometry(), layout.group);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull() && !cancel->icon().isNull());
        QCOMPARE(ok->toolTip(), layout.okHint);
        QCOMPARE(cancel->toolTip(), layout.cancelHint);
        // Tab must lead from OK straight to Cancel.
        QCOMPARE(ok->nextInFocusChain(), cancel);

        // focusWidget() reports the focus of the active window, so the dialog has to be active
        // before the next check means anything.
        QVERIFY(ActivateModal(shown));
        QCOMPARE(QApplication::focusWidget(), ok);
        // Rounds up, so a last column that is not full still counts: ten items in two columns give
        // (10 + 2 - 1) / 2 = 5 rows.
        const int rows =
            static_cast<int>((layout.items.size() + layout.columns - 1) / layout.columns);
        for (int index = 0; index < layout.items.size(); ++index) {
            QRadioButton* item = Item(shown, layout.items.at(index));
            QVERIFY2(item != nullptr, qPrintable(layout.items.at(index)));
            // An item's geometry is relative to its parent, so this comparison takes the items to
            // be direct children of the group.
            QVERIFY(group->rect().contains(item->geometry()));
            QVERIFY2(item->width() >= item->sizeHint().width(), "the caption is not clipped");
            // Integer division finds the head of the item's column. With five rows, item 7 gives 7
            // / 5 * 5 = 5, so "7 Violet" must share its x with "5 Green"; 7 % 5 = 2 makes it share
            // its y with "2 Red".
            const int columnTop = index / rows * rows;
            QRadioButton* top = Item(shown, layout.items.at(columnTop));
            QRadioButton* first = Item(shown, layout.items.at(index % rows));
            QCOMPARE(item->x(), top->x());
            QCOMPARE(item->y(), first->y());
            // Items past the first column must stand to the right of it; equal x within columns
            // alone would not rule out columns drawn over each other.
            if (index >= rows) {
                QVERIFY(item->x() > first->x());
            }
        }
    });
    // Opens the dialog directly, without a band or button, because only the layout matters here
    // and not the result.
    script.run([&] { dialog->exec(); });
    QCOMPARE(script.handled(), 1);
}

void TestDialogs::dialogsAreCentredOnceThenKeepTheirPlace()
{
    QDialog& dialog = fixture_.forms().ColourSelector;
    QPoint firstPlace;
    ModalScript script;
    // The centre is taken before the move, so it records where the program itself put the dialog.
    script.then([&firstPlace](QWidget& shown) {
        firstPlace = shown.frameGeometry().center();
        // Moved once on the screen, as the user drags it: Windows shows a window a moment after
        // it is made visible.
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        shown.move(10, 20);
    });
    script.run([&] { pressBand("Band1"); });
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    // The length is the sum of the horizontal and vertical distances: 25 across and 15 down just
    // passes, 30 and 15 does not. The slack leaves room for rounding and window frames.
    QVERIFY2((firstPlace - screenCentre).manhattanLength() <= 40, "centred on the screen");

    QPoint secondPlace;
    ModalScript again;
    again.then([&secondPlace](QWidget& shown) { secondPlace = shown.pos(); });
    again.run([&] { pressBand("Band1"); });
    // The second opening must keep the moved position exactly; centring again would overwrite it.
    QCOMPARE(secondPlace, QPoint(10, 20));
}

void TestDialogs::dialogHiddenBeforeItShowedIsCentredAgain()
{
    QDialog& dialog = fixture_.forms().SetupBox;
    // Hidden before the window system has shown it on the screen, as by a key typed ahead of it:
    // it never stood where Qt then has it, which on X11 may be the screen's corner once the
    // window manager lets it go.
    dialog.show();
    dialog.move(0, 0);
    // No events are processed between show and hide, so the dialog is made visible and hidden
    // again before it can be exposed. That must not use up its one centring.
    dialog.hide();

    QPoint place;
    ModalScript script;
    script.then([&place](QWidget& shown) { place = shown.frameGeometry().center(); });
    script.run(
        [this] { QTest::mouseClick(fixture_.control<QPushButton>("bSetup"), Qt::LeftButton); });
    // Without this check a dialog that never opened would leave the place at its default of 0,0
    // and be reported as a wrong position.
    QCOMPARE(script.handled(), 1);
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QVERIFY2((place - screenCentre).manhattanLength() <= 40,
             qPrintable(QStringLiteral("at %1,%2").arg(place.x()).arg(place.y())));
}

void TestDialogs::dialogsBuildTheirControlsWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("name");
    // The band or button whose click opens the dialog.
    QTest::addColumn<QString>("opener");

    QTest::newRow("colours") << "ColourSelector"
                             << "Band1";
    QTest::newRow("tolerances") << "ToleranceSelector"
                                << "ToleranceBand";
    QTest::newRow("setup") << "SetupBox"
                           << "bSetup";
    QTest::newRow("about") << "AboutBox"
                           << "bAbout";
}

void TestDialogs::dialogsBuildTheirControlsWhenFirstNeeded()
{
    QFETCH(QString, name);
    QFETCH(QString, opener);

    // The dialog exists from start-up, but starting the program builds none of its controls.
    const auto* dialog = fixture_.window().findChild<QDialog*>(name);
    if (dialog == nullptr) {
        QFAIL("The window has no such dialog");
    }
    // findChildren searches the whole tree below the dialog, so even a nested control built too
    // early would be found.
    QVERIFY(dialog->findChildren<QWidget*>().isEmpty());

    // Opened, it has them, and opened again, the very same ones.
    const auto open = [&] {
        // The list is filled while the dialog is shown and returned after it has closed. The
        // pointers are afterwards just compared, not followed.
        QList<QWidget*> controls;
        ModalScript script;
        script.then([&controls](QWidget& shown) { controls = shown.findChildren<QWidget*>(); });
        script.run([&] {
            QTest::mouseClick(fixture_.control(opener.toLatin1().constData()), Qt::LeftButton);
        });
        return controls;
    };
    const QList<QWidget*> first = open();
    QVERIFY(!first.isEmpty());
    // Compares addresses in order, so controls added, removed or rebuilt by the second opening
    // make it fail.
    QCOMPARE(open(), first);
}

void TestDialogs::aboutBoxClosesOnEnterOnlyAndChangesNothing()
{
    // Sets a value other than the starting 2200, so a reset caused by the box would be noticed at
    // the end.
    fixture_.typeValue(QStringLiteral("47K"));
    bool stillOpenAfterEscape = false;
    QStringList texts;
    ModalScript script;
    script.then([&](QWidget& about) {
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.size(), QSize(270, 144));
        for (auto* label : about.findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        QTest::keyClick(&about, Qt::Key_Escape);
        // Noted between the two keys, as the Return that follows closes the box; the result is
        // checked once run() is over.
        stillOpenAfterEscape = about.isVisible();
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
    });
    script.run([this] { clickButton("bAbout"); });

    QCOMPARE(script.handled(), 1);
    QVERIFY(stillOpenAfterEscape);
    // contains() needs a label with exactly this text, while filter() below matches part of a
    // label and must find exactly one.
    QVERIFY(texts.contains(QStringLiteral("Bandivo")));
    QVERIFY(texts.contains(QStringLiteral("Bandivo developers")));
    QVERIFY(texts.filter(QStringLiteral("example.org")).size() == 1);
    QVERIFY(texts.filter(QStringLiteral("MIT")).size() == 1);
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("47K"));
    // 47K is yellow, violet and orange, so Band3 shows that the bands still agree with the typed
    // text.
    QCOMPARE(fixture_.band("Band3")->fillColour(), Orange);
    QCOMPARE(fixture_.toleranceFigure(), QStringLiteral("5"));
}

// Supplies main() with the QApplication that widgets need. The include after it brings in the
// meta-object code, which is required because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
