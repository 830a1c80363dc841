/*
 * Exercises a real main window through its own widgets and checks the resulting texts, fill
 * colours, geometry, focus and rendered pixels. Most tests work on the window that the shared
 * fixture opens, while the icon and start-up tests also build a separate window so they can look
 * at it before it is shown. Expected values sit in data functions or local tables, and bands are
 * compared either by fill colour or by pixels grabbed from the window. Where a dialog is involved,
 * its handlers are queued on a ModalScript first, and the click or key that opens it runs inside
 * the script.
 */
#include "FormsFixture.h"
#include "ModalScript.h"
#include "Pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace colourcode;

// Lets the data tables carry a Colour as a column of its own type. The macro has to stand outside
// any namespace and takes the fully qualified name, whatever using directive is in force.
Q_DECLARE_METATYPE(colourcode::Colour)

// The main window on its own: start-up, typing, layout, hints and pixels.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and, for data-driven ones, around
    // each row, so no row sees text, colours or a resistor type left by the one before.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void startUpShowsTheLayoutsResistor();
    void startUpRunsOnceOnly();

    // Qt Test finds a data function by its _data suffix and runs it first; the test function then
    // runs once per row, so the two names must change together.
    void typedValueRepaintsTheBands_data();
    void typedValueRepaintsTheBands();
    void typedLettersBecomeCapitalsAsTheUsersOwnEdit();
    void lowerCaseLetterReplacesItsSelectedCapital();
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void pasteKeepsWhatFits();
    void composedTextLongerThanTheLimitIsShownWhole();

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void labelsFitTheirCaptionsWithoutOverlap();
    void toleranceFigureEndsBesideThePercentSign();
    void controlsGiveTheirHints_data();
    void controlsGiveTheirHints();
    void windowCanBeMinimisedButNotResized();
    void windowIconBeforeTheFirstPaintIsTheDesignedSizeAlone();
    void windowIconOnceShownIsTheDrawnResistorAtEverySize_data();
    void windowIconOnceShownIsTheDrawnResistorAtEverySize();
    void startUpFinishesOnceTheWindowIsShownWhole();
    void tabOrderAndAccelerators();

    void bandsAreDrawnInTheirColoursWithABlackOutline();

private:
    FormsFixture fixture_;
};

void TestMainWindow::startUpShowsTheLayoutsResistor()
{
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("2200"));
    QCOMPARE(fixture_.toleranceFigure(), QStringLiteral("5"));
    // Two, two and a multiplier of 100 give the 2200 above. Band4 has its red too, although it is
    // hidden while the resistor has four bands.
    for (const char* name : {"Band1", "Band2", "Band3", "Band4"}) {
        QCOMPARE(fixture_.band(name)->fillColour(), Red);
    }
    QVERIFY(fixture_.band("Band1")->isVisible());
    QVERIFY(!fixture_.band("Band4")->isVisible());
    QCOMPARE(fixture_.band("ToleranceBand")->fillColour(), Yellow);
    // A Colour keeps red in its lowest byte: 0x008080 is red 0x80, green 0x80, blue 0, the same
    // olive that the pixel test expects as QColor(0x80, 0x80, 0x00).
    QCOMPARE(fixture_.band("Body")->fillColour(), Colour{0x008080});
    QCOMPARE(fixture_.edit()->typingLimit(), 4);
    // The start-up text is written by the program, so it must not count as an edit by the user.
    QVERIFY(!fixture_.edit()->userModified());
}

void TestMainWindow::startUpRunsOnceOnly()
{
    // Both the text and Band3 now differ from start-up (2200 and red), so a second start-up would
    // be visible in the final checks.
    fixture_.typeValue(QStringLiteral("47K"));
    ModalScript script;
    script.then([](QWidget& about) { QTest::keyClick(&about, Qt::Key_Return); });
    script.run([this] { fixture_.control<QPushButton>("bAbout")->click(); });
    QCOMPARE(script.handled(), 1);

    // Coming back from a dialog, or being hidden and shown again, activates the window anew.
    fixture_.window().activateWindow();
    // Sent directly so that the window handles an activation even if it was already active and the
    // call above changed nothing.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&fixture_.window(), &activate);
    fixture_.window().hide();
    fixture_.window().show();
    // Waiting for exposure lets work tied to showing the window happen before the text is
    // compared.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture_.window()));

    QCOMPARE(fixture_.edit()->text(), QStringLiteral("47K"));
    QCOMPARE(fixture_.band("Band3")->fillColour(), Orange);
}

void TestMainWindow::typedValueRepaintsTheBands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Colour>("band1");
    QTest::addColumn<Colour>("band2");
    QTest::addColumn<Colour>("band3");

    // The first two characters give the digits and the rest the multiplier: 47K is 47 times 1000,
    // so Band3 is orange for 3, while 4700 has two zeros left over and gets red for 2.
    QTest::newRow("47K") << "47K" << Yellow << Violet << Orange;
    QTest::newRow("4700") << "4700" << Yellow << Violet << Red;
    QTest::newRow("47") << "47" << Yellow << Violet << Black;
    // The K stands in the second digit's place here, so it gives black for Band2 and is not taken
    // as a multiplier of 1000.
    QTest::newRow("4K") << "4K" << Yellow << Black << Black;
    // 10 times ten million, hence violet for 7.
    QTest::newRow("100M") << "100M" << Brown << Black << Violet;
    QTest::newRow("0470") << "0470" << Black << Yellow << Black;
    // The emoji takes two UTF-16 units but must count as one character that reads as 0. Counted by
    // units, the 7 would fall in the third place and Band2 would not be violet.
    QTest::newRow("emoji") << QStringLiteral("\U0001F600"
                                             "7K")
                           << Black << Violet << Orange;
}

void TestMainWindow::typedValueRepaintsTheBands()
{
    QFETCH(QString, typed);
    QFETCH(Colour, band1);
    QFETCH(Colour, band2);
    QFETCH(Colour, band3);

    fixture_.typeValue(typed);

    QCOMPARE(fixture_.edit()->text(), typed);
    QCOMPARE(fixture_.band("Band1")->fillColour(), band1);
    QCOMPARE(fixture_.band("Band2")->fillColour(), band2);
    QCOMPARE(fixture_.band("Band3")->fillColour(), band3);
    // Typing a value leaves the tolerance alone.
    QCOMPARE(fixture_.toleranceFigure(), QStringLiteral("5"));
}

void TestMainWindow::typedLettersBecomeCapitalsAsTheUsersOwnEdit()
{
    // The spy records the intermediate texts as well. Inserting "k" and then rewriting it as "K"
    // would end with the right text but still fail the loop below.
    QSignalSpy changes(fixture_.edit(), &QLineEdit::textChanged);
    fixture_.typeValue(QStringLiteral("47k"));

    QCOMPARE(fixture_.edit()->text(), QStringLiteral("47K"));
    // Turning the letter into a capital must not make the text look like one the program wrote.
    QVERIFY(fixture_.edit()->userModified());
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("47K"));
    for (const QList<QVariant>& change : changes) {
        QVERIFY2(!change.at(0).toString().contains(QLatin1Char('k')),
                 "no change event may carry the lower-case letter");
    }
    QCOMPARE(fixture_.band("Band1")->fillColour(), Yellow);
    QCOMPARE(fixture_.band("Band2")->fillColour(), Violet);
    QCOMPARE(fixture_.band("Band3")->fillColour(), Orange);
}

void TestMainWindow::lowerCaseLetterReplacesItsSelectedCapital()
{
    fixture_.typeValue(QStringLiteral("47K"));
    ValueEdit* edit = fixture_.edit();
    // Selects just the K.
    edit->setSelection(2, 1);
    TypeText(edit, QStringLiteral("k"));
    QCOMPARE(edit->text(), QStringLiteral("47K"));
    // The text is the same before and after, so only the cleared selection and the moved cursor
    // show that the keystroke was carried out.
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), 3);
    // With the K still selected, this digit would replace it and give 470; appended, it fills the
    // fourth and last place.
    TypeText(edit, QStringLiteral("0"));
    QCOMPARE(edit->text(), QStringLiteral("47K0"));
}

void TestMainWindow::typingStopsAtTheLimit_data()
{
    QTest::addColumn<bool>("fiveBands");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("four bands") << false << "123456"
                                << "1234";
    QTest::newRow("five bands") << true << "123456"
                                << "12345";
    // Two emoji are four UTF-16 units but two characters, so "12" still fits and only the 3 is
    // refused.
    QTest::newRow("emoji counts once") << false
                                       << QStringLiteral("\U0001F600\U0001F600"
                                                         "123")
                                       << QStringLiteral("\U0001F600\U0001F600"
                                                         "12");
}

void TestMainWindow::typingStopsAtTheLimit()
{
    QFETCH(bool, fiveBands);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    // The limit follows the resistor type, so the five-band row goes through the Setup dialog.
    // This comes before typing because closing Setup writes the value text anew.
    if (fiveBands) {
        ModalScript script;
        script.then([](QWidget& setup) {
            QTest::mouseClick(Item(setup, QStringLiteral("5 Band")), Qt::LeftButton);
            QTest::keyClick(&setup, Qt::Key_Return);
        });
        script.run([this] { fixture_.control<QPushButton>("bSetup")->click(); });
        QCOMPARE(fixture_.edit()->typingLimit(), 5);
    }
    fixture_.typeValue(typed);
    QCOMPARE(fixture_.edit()->text(), kept);
}

void TestMainWindow::pasteKeepsWhatFits()
{
    QApplication::clipboard()->setText(QStringLiteral("4700 ohms"));
    ValueEdit* edit = fixture_.edit();
    edit->setFocus();
    // With the old text selected, the paste replaces it and has the whole limit of four characters
    // to fill; unselected text would use up that room.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit->text(), QStringLiteral("4700"));
    QVERIFY(edit->userModified());
    QCOMPARE(fixture_.band("Band3")->fillColour(), Red);

    // At the limit, a further paste changes nothing and raises no change.
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    // The cursor now stands after 4700 with nothing selected, so no room is left.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("4700"));
    QCOMPARE(changes.count(), 0);
}

void TestMainWindow::composedTextLongerThanTheLimitIsShownWhole()
{
    ValueEdit* edit = fixture_.edit();
    // The program's own texts are never cut: white, grey and white read back as 98LOADS.
    fixture_.band("Band1")->setFillColour(White);
    fixture_.band("Band2")->setFillColour(Grey);
    fixture_.band("Band3")->setFillColour(White);
    ModalScript script;
    // Cancelling is enough: closing Setup either way composes the text from the current bands,
    // which is how the colours set above reach the field.
    script.then([](QWidget& setup) { QTest::keyClick(&setup, Qt::Key_Escape); });
    script.run([this] { fixture_.control<QPushButton>("bSetup")->click(); });
    QCOMPARE(edit->text(), QStringLiteral("98LOADS"));
    QCOMPARE(edit->typingLimit(), 4);
    // Drawn smaller so that the digits stay in sight in the narrow field.
    QVERIFY(edit->font().pixelSize() < 13);
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width() - 6);

    // The limit still binds the user: the text cannot grow, but it can shrink.
    edit->setFocus();
    // Clears any selection and puts the cursor at the end, so the X can only lengthen the text.
    // Typed over a selection it could be accepted, since the text would shrink.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("98LOADS"));
    // Six characters are still more than the limit of four, yet the deletion is allowed because it
    // shortens the text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("98LOAD"));
    // The deletion is the user's edit, so the bands are read from the text again: 98LOAD no longer
    // stands for the multiplier 9, and Band3 goes from white to black.
    QCOMPARE(fixture_.band("Band3")->fillColour(), Black);

    // A value that fits is drawn at the field's own size again.
    fixture_.typeValue(QStringLiteral("47K"));
    QCOMPARE(edit->font().pixelSize(), 13);
}

void TestMainWindow::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Positions are relative to the parent widget. The bands lie in the panel, whose corner is at
    // (8, 8), so Band1 at x 64 appears at x 72 in the window.
    const QList<std::pair<const char*, QRect>> controls = {
        {"Panel1", {8, 8, 393, 137}},  {"Leg1", {8, 48, 41, 9}},
        {"Body", {48, 8, 297, 90}},    {"Band1", {64, 8, 40, 90}},
        {"Band2", {112, 8, 40, 90}},   {"Band3", {160, 8, 40, 90}},
        {"Band4", {208, 8, 40, 90}},   {"ToleranceBand", {288, 8, 40, 90}},
        {"Leg2", {344, 48, 41, 9}},    {"EditValue", {108, 106, 49, 21}},
        {"bAbout", {408, 16, 81, 34}}, {"bSetup", {408, 60, 81, 34}},
        {"bExit", {408, 104, 81, 32}},
    };
    for (const auto& [name, geometry] : controls) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry;
    }
}

void TestMainWindow::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The search goes by object name and reaches nested children, so the same lookup serves the
    // panel and what stands inside it.
    auto* control = fixture_.window().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(fixture_.window().size(), QSize(495, 154));
}

void TestMainWindow::labelsFitTheirCaptionsWithoutOverlap()
{
    // Left-aligned labels keep their left edge, right-aligned ones their right edge.
    const QList<std::tuple<const char*, QRect, bool>> labels = {
        {"ResistorValue", {8, 108, 88, 16}, false},
        {"Label1", {164, 108, 10, 16}, true},
        {"ResistorTolerance", {235, 108, 115, 16}, false},
        {"ToleranceDisplay", {357, 108, 14, 16}, true},
        {"Percent", {374, 108, 12, 16}, false},
    };
    // Starting with the edit field and adding each label once it is checked compares every pair
    // exactly once.
    QList<QRect> taken = {fixture_.edit()->geometry()};
    for (const auto& [name, layout, rightAligned] : labels) {
        auto* label = fixture_.control<QLabel>(name);
        QVERIFY2(label != nullptr, name);
        const QRect geometry = label->geometry();
        QCOMPARE(geometry.top(), layout.top());
        // Only the anchored edge is fixed, which leaves the other free to move with the width of
        // the font. QRect::right() is the last pixel inside: Label1 at 164 with width 10 ends at
        // 173.
        QCOMPARE(rightAligned ? geometry.right() : geometry.left(),
                 rightAligned ? layout.right() : layout.left());
        QVERIFY2(geometry.width() >= label->sizeHint().width(), name);
        QVERIFY2(geometry.height() >= label->sizeHint().height(), name);
        for (const QRect& other : taken) {
            QVERIFY2(!geometry.intersects(other), name);
        }
        taken.append(geometry);
    }
    QCOMPARE(fixture_.control<QLabel>("Label1")->text(), QStringLiteral("\u03A9"));
    // Checks that the label's font has the ohm sign itself.
    QVERIFY(fixture_.control<QLabel>("Label1")->fontMetrics().inFont(QChar(0x03A9)));
}

void TestMainWindow::toleranceFigureEndsBesideThePercentSign()
{
    auto* figure = fixture_.control<QLabel>("ToleranceDisplay");
    const int percentLeft = fixture_.control<QLabel>("Percent")->geometry().left();
    QVERIFY(figure->alignment().testFlag(Qt::AlignRight));
    for (const char* text : {"1", "2", "5", "10"}) {
        // Set on the label directly, without the dialog, so this tests only the space for the
        // figure; "10" is the longest.
        figure->setText(QString::fromLatin1(text));
        const int textWidth = figure->fontMetrics().horizontalAdvance(figure->text());
        QVERIFY2(textWidth <= figure->contentsRect().width(), text);
        // The designed rectangle starts at 357 and is 14 wide, so its last pixel is 357 + 14 - 1 =
        // 370.
        QCOMPARE(figure->geometry().right(), 370);
        QVERIFY(figure->geometry().right() < percentLeft);
    }
}

void TestMainWindow::controlsGiveTheirHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Band1") << "Band1"
                           << "Band 1 - Click to change colour";
    QTest::newRow("Band2") << "Band2"
                           << "Band 2 - Click to change colour";
    QTest::newRow("Band3") << "Band3"
                           << "Band 3 - Click to change colour";
    QTest::newRow("Band4") << "Band4"
                           << "Band 4 - Click to change colour";
    QTest::newRow("ToleranceBand") << "ToleranceBand"
                                   << "Tolerance Band - Click to change colour";
    QTest::newRow("EditValue") << "EditValue"
                               << "Edit resistor value";
    QTest::newRow("bAbout") << "bAbout"
                            << "Display about box";
    QTest::newRow("bSetup") << "bSetup"
                            << "Setup resistor type";
    QTest::newRow("bExit") << "bExit"
                           << "Close Bandivo";
}

void TestMainWindow::controlsGiveTheirHints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    auto* control = fixture_.window().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->toolTip(), hint);
}

void TestMainWindow::windowCanBeMinimisedButNotResized()
{
    TBandivo& window = fixture_.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Bandivo"));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window.minimumSize(), QSize(495, 154));
    QCOMPARE(window.maximumSize(), QSize(495, 154));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
}

void TestMainWindow::windowIconBeforeTheFirstPaintIsTheDesignedSizeAlone()
{
    // A second window that is never shown, because the fixture's window is already open and may
    // have been painted.
    const TBandivo unshown;
    const QIcon icon = unshown.windowIcon();
    // An exact match: any further size in the icon at this stage would fail.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // Compared as images, since QPixmap has no comparison of its contents.
    QCOMPARE(icon.pixmap(32).toImage(), Pictures::ProgramIcon().pixmap(32).toImage());
}

void TestMainWindow::windowIconOnceShownIsTheDrawnResistorAtEverySize_data()
{
    QTest::addColumn<int>("side");
    // The sizes the X11 platform hands the window manager, and one it never asks for.
    for (const int side : {16, 32, 48, 64, 128}) {
        QTest::addRow("%d", side) << side;
    }
}

void TestMainWindow::windowIconOnceShownIsTheDrawnResistorAtEverySize()
{
    QFETCH(int, side);
    const QImage drawn = Pictures::ProgramIcon().pixmap(side).toImage();
    // QIcon may return a pixmap smaller than requested, so the size is checked before the drawing
    // serves as reference.
    QCOMPARE(drawn.size(), QSize(side, side));
    // Retried while events are processed, because the full icon arrives only some time after the
    // window is shown.
    QTRY_COMPARE(fixture_.window().windowIcon().pixmap(side).toImage(), drawn);
}

void TestMainWindow::startUpFinishesOnceTheWindowIsShownWhole()
{
    TBandivo window;
    const QSignalSpy finished(&window, &TBandivo::startUpFinished);
    // Runs whatever the constructor may have queued, to show that construction alone does not
    // finish the start-up.
    QCoreApplication::processEvents();
    QVERIFY(finished.isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(finished.size(), 1);
    // Compared without a retry: the large icon must be in place once the signal has been seen.
    QCOMPARE(window.windowIcon().pixmap(128).toImage(),
             Pictures::ProgramIcon().pixmap(128).toImage());
    // Later paints are no start-up.
    window.repaint();
    // A second signal queued by the repaint would be delivered here and counted below.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
}

void TestMainWindow::tabOrderAndAccelerators()
{
    TBandivo& window = fixture_.window();
    window.activateWindow();
    // Without an active window, QApplication::focusWidget() returns null and the checks below have
    // nothing to compare.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ValueEdit* edit = fixture_.edit();
    QCOMPARE(QApplication::focusWidget(), edit);

    // Starting from the edit field, the fourth Tab must lead back to it, so a further widget in
    // the tab chain would break the sequence.
    for (const char* next : {"bExit", "bSetup", "bAbout", "EditValue"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture_.control<QWidget>(next));
    }
    for (const char* band : {"Band1", "Body", "ToleranceBand"}) {
        QCOMPARE(fixture_.band(band)->focusPolicy(), Qt::NoFocus);
    }

    // Takes the focus away from the field first, so that Alt+V has to bring it back.
    fixture_.control<QWidget>("bSetup")->setFocus();
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), edit);

    // Alt+A and Alt+S press About and Setup: their dialogs open.
    ModalScript script;
    QStringList titles;
    // Only notes the title; the script itself closes a dialog that its handler leaves open.
    const auto noteTitle = [&titles](QWidget& modal) { titles.append(modal.windowTitle()); };
    script.then(noteTitle).then(noteTitle);
    // A button's accelerator animates the press, so the click comes a moment later.
    script.run([&] {
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        // The first dialog must be dealt with before the next key is sent, and the script has to
        // keep running until the delayed click has opened it.
        QVERIFY(QTest::qWaitFor([&script] { return script.handled() == 1; }));
        // The offscreen platform leaves the closed dialog the active window; a window manager
        // would give the activation back to the main window.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&script] { return script.handled() == 2; }));
    });
    QCOMPARE(titles, QStringList({QStringLiteral("About"), QStringLiteral("Setup Resistor Type")}));

    // Alt+E presses Exit: the window closes.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    // The press is animated here too, so the window closes a moment after the key.
    QTRY_VERIFY(!window.isVisible());
}

void TestMainWindow::bandsAreDrawnInTheirColoursWithABlackOutline()
{
    // Brown, black and blue differ from the layout's colours, so stale paint would show.
    fixture_.typeValue(QStringLiteral("10M"));
    // Renders the window into an image, with positions in window coordinates; hence the shift by
    // the panel's corner below.
    const QImage image = fixture_.window().grab().toImage();
    const QPoint panel(8, 8);
    const QList<std::pair<const char*, QColor>> bands = {
        {"Band1", QColor(0x80, 0x40, 0x00)},
        {"Band2", QColor(0x00, 0x00, 0x00)},
        {"Band3", QColor(0x00, 0x00, 0xFF)},
        {"ToleranceBand", QColor(0xFF, 0xFF, 0x00)},
        {"Body", QColor(0x80, 0x80, 0x00)}};
    for (const auto& [name, colour] : bands) {
        const QRect band = fixture_.band(name)->geometry().translated(panel);
        // One pixel inside the left outline and 20 rows below the centre. For the body that is row
        // 72 of the panel, clear of Leg1, which covers rows 48 to 56.
        QCOMPARE(image.pixelColor(band.left() + 1, band.center().y() + 20), colour);
        // The body's centre, x 196 in the panel, is covered by Band3, which spans 160 to 199. The
        // string_view compares the characters, where two plain pointers would compare addresses.
        if (std::string_view(name) != "Body") {
            QCOMPARE(image.pixelColor(band.center()), colour);
        }
        QCOMPARE(image.pixelColor(band.left(), band.center().y()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(band.right(), band.center().y()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(band.center().x(), band.top()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(band.center().x(), band.bottom()), QColor(Qt::black));
    }
    // Band4 is hidden: the body shows where it would be.
    const QRect band4 = fixture_.band("Band4")->geometry().translated(panel);
    // Band4 keeps its geometry while hidden, so its centre still marks the place to sample.
    QCOMPARE(image.pixelColor(band4.center()), QColor(0x80, 0x80, 0x00));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
