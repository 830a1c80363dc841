/*
 * Checks what the application's windows expose through Qt's accessibility interfaces: names,
 * roles, descriptions, states, object identities and announcements. Every test function and data
 * row starts from newly opened forms, which the expectations take to hold 2200 ohms with a 5 %
 * gold tolerance. An open dialog blocks the code that opened it, so the steps are queued in a
 * ModalScript first and the click or accessible press is made inside its run. Steps store what
 * they read in locals, which the test compares once the run is over.
 */
#include "Announcer.h"
#include "FormsFixture.h"
#include "ModalScript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Qt Test stores data columns by metatype, so the role needs one to serve as a column.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The interface belongs to Qt's accessibility cache and must not be deleted by the caller. Asking
// again for the same object gives the same interface while it stays registered, which the id
// comparisons in fourthBandIsANewObjectWhenShown rely on.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

QString Description(QObject* object)
{
    return Accessible(object)->text(QAccessible::Description);
}

// The names of everything inside, depth first, as a screen reader walks a window.
QStringList NamesWithin(QAccessibleInterface* accessible)
{
    QStringList names;
    // The starting object's own name is left out, and a child without a name adds an empty string.
    // A parent's name comes before those of its children.
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        names.append(child->text(QAccessible::Name));
        names.append(NamesWithin(child));
    }
    return names;
}

// A script step: picks the dialog's item with this caption and accepts it with Return.
ModalScript::Step Choose(const char* caption)
{
    // Only the pointer is captured, so the caption has to outlive the step. The callers here pass
    // string literals, which last for the whole program.
    return [caption](QWidget& dialog) {
        QTest::mouseClick(Item(dialog, QString::fromLatin1(caption)), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
}

// What the main window last announced to screen readers, read through its accessible object.
QString Announced(const TBandivo& window)
{
    // The role is folded into the result: an announcer with another role gives the bracketed text,
    // which matches none of the expected announcements, so the caller's comparison fails and shows
    // the reason.
    QAccessibleInterface* announcer = Accessible(window.findChild<Announcer*>());
    return announcer->role() == QAccessible::Notification ? announcer->text(QAccessible::Name)
                                                          : QStringLiteral("(not a notification)");
}

// The press opens its dialog from the event loop: wait until the script has seen it through.
void PressAccessiblyAndWait(QObject* object, const ModalScript& script)
{
    const int before = script.handled();
    // A failed check in this helper returns from the helper alone, and the calling test goes on to
    // its own comparisons.
    QVERIFY(PressAccessibly(object));
    // Had the press waited for its dialog, the script would have seen the dialog through.
    QCOMPARE(script.handled(), before);
    QTRY_VERIFY_WITH_TIMEOUT(script.handled() > before, 5000);
    // The script raises its count before it runs the step, so the count alone does not show that
    // the window has gone. This wait also covers a further window, such as a warning, that is
    // still open.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
}

} // namespace

// What a screen reader finds in the windows, read through Qt's accessibility interfaces.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any form is opened, because the About box test expects this version in a
    // label.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0")); }
    // Qt Test calls init and cleanup around every data row as well, so a value typed or a type
    // chosen in one row does not reach the next.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void mainWindowControlsHaveNamesAndRoles_data();
    void mainWindowControlsHaveNamesAndRoles();
    void descriptionsFollowTheColours();
    void pressActionOpensTheBandsDialog();
    void drawingsAndTheHiddenBandOfferNoPress();
    void dialogsAndWarningsReadTheirOwnTexts();
    void valueFieldIsNamedByItselfNotByItsLabels();
    void programWritesOfTheValueSendNoEvents();
    void dialogsSayWhichBandTheyAreFor_data();
    void dialogsSayWhichBandTheyAreFor();
    void everyChangeIsAnnounced_data();
    void everyChangeIsAnnounced();
    void fourthBandIsANewObjectWhenShown();
    void aboutBoxIntroducesTheProgram();

private:
    FormsFixture fixture_;
};

void TestAccessibility::mainWindowControlsHaveNamesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // A screen reader takes a frame for a window of its own: only the window itself is one.
    QTest::newRow("Bandivo") << "Bandivo" << QAccessible::Window << "Bandivo"
                             << "";
    QTest::newRow("Panel1") << "Panel1" << QAccessible::Pane << "Resistor"
                            << "";
    QTest::newRow("Band1") << "Band1" << QAccessible::Button << "Band 1"
                           << "Red";
    QTest::newRow("Band2") << "Band2" << QAccessible::Button << "Band 2"
                           << "Red";
    QTest::newRow("Band3") << "Band3" << QAccessible::Button << "Band 3"
                           << "Red";
    QTest::newRow("Band4") << "Band4" << QAccessible::Button << "Band 4"
                           << "Red";
    QTest::newRow("ToleranceBand") << "ToleranceBand" << QAccessible::Button << "Tolerance Band"
                                   << "Gold";
    QTest::newRow("Body") << "Body" << QAccessible::Graphic << "Resistor body"
                          << "";
    QTest::newRow("Leg1") << "Leg1" << QAccessible::Graphic << "Lead"
                          << "";
    // Where no description is set, the hint serves.
    QTest::newRow("EditValue") << "EditValue" << QAccessible::EditableText << "Resistor Value"
                               << "Edit resistor value";
    // The figure and the percent sign beside it are read one after the other, as shown.
    QTest::newRow("ToleranceDisplay") << "ToleranceDisplay" << QAccessible::StaticText << "5"
                                      << "Resistor Tolerance";
    QTest::newRow("Percent") << "Percent" << QAccessible::StaticText << "%"
                             << "";
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "ohms"
                            << "";
    QTest::newRow("bAbout") << "bAbout" << QAccessible::Button << "About"
                            << "Display about box";
    QTest::newRow("bSetup") << "bSetup" << QAccessible::Button << "Setup"
                            << "Setup resistor type";
    QTest::newRow("bExit") << "bExit" << QAccessible::Button << "Exit"
                           << "Close Bandivo";
}

void TestAccessibility::mainWindowControlsHaveNamesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // findChild searches only descendants, so the row for the main window itself cannot be found
    // that way and is matched by its object name.
    QWidget* widget = control == fixture_.window().objectName()
                          ? &fixture_.window()
                          : fixture_.window().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = Accessible(widget);
    QVERIFY(accessible != nullptr && accessible->isValid());
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(Name(fixture_.edit()), QStringLiteral("Resistor Value"));
}

void TestAccessibility::descriptionsFollowTheColours()
{
    // 47K is 47 x 1000: the digits 4 and 7 give Yellow and Violet, and the multiplier of three
    // zeros gives Orange.
    fixture_.typeValue(QStringLiteral("47K"));
    ValueEdit* edit = fixture_.edit();
    QCOMPARE(Description(fixture_.band("Band1")), QStringLiteral("Yellow"));
    QCOMPARE(Description(fixture_.band("Band2")), QStringLiteral("Violet"));
    QCOMPARE(Description(fixture_.band("Band3")), QStringLiteral("Orange"));
    QCOMPARE(Accessible(edit)->text(QAccessible::Value), QStringLiteral("47K"));

    ModalScript script;
    script.then([](QWidget& dialog) {
        QTest::mouseClick(Item(dialog, QStringLiteral("10% Silver")), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The checks below need the dialog to be over when the click returns, since run stops polling
    // as soon as its action is done.
    script.run([this] { QTest::mouseClick(fixture_.band("ToleranceBand"), Qt::LeftButton); });
    QCOMPARE(Description(fixture_.band("ToleranceBand")), QStringLiteral("Silver"));
    QCOMPARE(Name(fixture_.control<QWidget>("ToleranceDisplay")), QStringLiteral("10"));
}

void TestAccessibility::pressActionOpensTheBandsDialog()
{
    QStringList titles;
    ModalScript script;
    script.then([&titles](QWidget& dialog) {
        titles.append(dialog.windowTitle());
        QTest::mouseClick(Item(dialog, QStringLiteral("3 Orange")), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    script.then([&titles](QWidget& dialog) {
        titles.append(dialog.windowTitle());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // An accessible press opens its dialog later, from the event loop, so the waiting has to
    // happen inside the action. Outside it the script no longer polls, and the dialog would stay
    // open. The first press uses up the first step and the second press the other.
    script.run([this, &script] {
        PressAccessiblyAndWait(fixture_.band("Band3"), script);
        PressAccessiblyAndWait(fixture_.band("ToleranceBand"), script);
    });

    QCOMPARE(titles, QStringList({QStringLiteral("Colour Selector"),
                                  QStringLiteral("Tolerance Selector")}));
    // The third band went from Red (x 100) to Orange (x 1000), so 22 x 100 = 2200 became 22 x
    // 1000, shown as 22K. Escape in the second dialog leaves this as it is.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("22K"));
    QCOMPARE(Description(fixture_.band("Band3")), QStringLiteral("Orange"));
}

void TestAccessibility::drawingsAndTheHiddenBandOfferNoPress()
{
    ModalScript script;
    // No step is queued, so a dialog that a poll finds here is closed and counted as unexpected
    // instead of blocking the test.
    script.run([this] {
        for (const char* name : {"Body", "Leg1", "Leg2", "Band4"}) {
            QVERIFY2(!PressAccessibly(fixture_.band(name)), name);
        }
    });
    QCOMPARE(script.unexpected(), 0);
    // The hidden band keeps its accessible object, with the name and role listed in the table of
    // controls. Only its state tells a screen reader that it is not on show.
    QVERIFY(Accessible(fixture_.band("Band4"))->state().invisible);
}

void TestAccessibility::dialogsAndWarningsReadTheirOwnTexts()
{
    QStringList read;
    ModalScript script;
    script.then([&read](QWidget& dialog) {
        for (const char* item : {"2 Red", "7 Violet"}) {
            QAccessibleInterface* radio = Accessible(Item(dialog, QString::fromLatin1(item)));
            QCOMPARE(radio->role(), QAccessible::RadioButton);
            read.append(radio->text(QAccessible::Name));
        }
        // Band 3 starts out Red, so its dialog has to open with that item already checked.
        QVERIFY(Accessible(Item(dialog, QStringLiteral("2 Red")))->state().checked);
        for (const char* button : {"OKBtn", "CancelBtn"}) {
            QAccessibleInterface* accessible =
                Accessible(dialog.findChild<QPushButton*>(QString::fromLatin1(button)));
            QCOMPARE(accessible->role(), QAccessible::Button);
            read.append(accessible->text(QAccessible::Name));
        }
        // Violet stands for 7, above the multiplier limit of 6, so accepting it brings up the
        // warning that the second step deals with.
        QTest::mouseClick(Item(dialog, QStringLiteral("7 Violet")), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    script.then([&read](QWidget& warning) {
        QVERIFY(qobject_cast<QMessageBox*>(&warning) != nullptr);
        QAccessibleInterface* accessible = Accessible(&warning);
        read.append(accessible->text(QAccessible::Name));
        // Searching the whole tree below the message box keeps the test independent of where Qt
        // places the message and the button inside it.
        const QStringList texts = NamesWithin(accessible);
        QVERIFY2(texts.contains(QStringLiteral("Multiplier band cannot have a value greater "
                                               "than 6")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("OK")));
        QTest::keyClick(&warning, Qt::Key_Return);
    });
    script.run([this, &script] { PressAccessiblyAndWait(fixture_.band("Band3"), script); });

    // One press leads through two windows, the colour dialog and then the warning.
    QCOMPARE(script.handled(), 2);
    QCOMPARE(read,
             QStringList({QStringLiteral("2 Red"), QStringLiteral("7 Violet"), QStringLiteral("OK"),
                          QStringLiteral("Cancel"), QStringLiteral("Warning")}));
}

void TestAccessibility::valueFieldIsNamedByItselfNotByItsLabels()
{
    ValueEdit* edit = fixture_.edit();
    // Qt normally derives label relations from the QLabels whose buddy is the widget. The four
    // labels below all have this field as their buddy, so an empty list shows that none of them is
    // passed on as its label.
    QVERIFY(Accessible(edit)->relations(QAccessible::Label).isEmpty());
    QCOMPARE(Name(edit), QStringLiteral("Resistor Value"));
    // The labels still lead to it.
    for (const char* name : {"ResistorValue", "ResistorTolerance", "ToleranceDisplay", "Label1"}) {
        QCOMPARE(fixture_.control<QLabel>(name)->buddy(), edit);
    }
}

// A screen reader hears of a text the program writes as the focus comes back from the dialog,
// and of a typed one as it is typed. Qt sends no event for an interface that is not valid.
void TestAccessibility::programWritesOfTheValueSendNoEvents()
{
    ValueEdit* edit = fixture_.edit();
    QList<bool> validWhileChanging;
    // The signal arrives in the middle of the write, which is the moment that matters: afterwards
    // the interface is valid again and the difference could no longer be seen.
    connect(edit, &QLineEdit::textChanged, edit, [&validWhileChanging, edit] {
        validWhileChanging.append(Accessible(edit)->isValid());
    });

    ModalScript script;
    script.then(Choose("3 Orange"));
    script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
    QCOMPARE(edit->text(), QStringLiteral("22K"));
    // Exactly one entry: the dialog's result is written in a single change, made while the
    // interface was not valid.
    QCOMPARE(validWhileChanging, QList<bool>({false}));
    QVERIFY(Accessible(edit)->isValid());

    validWhileChanging.clear();
    fixture_.typeValue(QStringLiteral("4"));
    // The list has one entry for each textChanged signal. This edit is expected to give two, both
    // while the interface is valid, so typing is still reported to screen readers.
    QCOMPARE(validWhileChanging, QList<bool>({true, true}));
}

void TestAccessibility::dialogsSayWhichBandTheyAreFor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("description");

    QTest::newRow("Band 3, red") << ""
                                 << "Band3"
                                 << "Band 3, now Red. Accept colour change";
    // Typing 47K turns Band 1 from Red to Yellow before the dialog opens, so this row shows that
    // the description is made from the current colour and not the starting one.
    QTest::newRow("Band 1 after typing 47K") << "47K"
                                             << "Band1"
                                             << "Band 1, now Yellow. Accept colour change";
    QTest::newRow("tolerance band") << ""
                                    << "ToleranceBand"
                                    << "Tolerance Band, now Gold. Accept tolerance change";
}

void TestAccessibility::dialogsSayWhichBandTheyAreFor()
{
    QFETCH(QString, typed);
    QFETCH(QString, band);
    QFETCH(QString, description);

    if (!typed.isEmpty()) {
        fixture_.typeValue(typed);
    }
    QString read;
    ModalScript script;
    script.then([&read](QWidget& dialog) {
        // The description is read while the dialog is open, and Escape then leaves it without
        // changing a colour.
        read = Description(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid while band() looks up the name.
    script.run([&] { PressAccessiblyAndWait(fixture_.band(band.toLatin1().constData()), script); });
    QCOMPARE(script.handled(), 1);
    QCOMPARE(read, description);
}

namespace {

// Data rows can hold only values, so each row names a user action and the switch in
// everyChangeIsAnnounced carries it out. A new enumerator needs a case there.
enum class Change { Typed47K, Undone47K, Band3Orange, Band3Violet, ToleranceSilver, FiveBands };

} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace, and ahead of the first use of Change as a column.
Q_DECLARE_METATYPE(Change)

void TestAccessibility::everyChangeIsAnnounced_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("focus");
    // The dialogs and warnings the change goes through.
    QTest::addColumn<int>("windows");
    QTest::addColumn<QString>("announced");

    // In the value field the screen reader reads the value itself.
    QTest::newRow("typed, in the field")
        << Change::Typed47K << "EditValue" << 0 << "Yellow, Violet, Orange; tolerance Gold, 5 %";
    // Undo is the user's edit too: the bands come back, and so does their announcement.
    QTest::newRow("typing undone, in the field")
        << Change::Undone47K << "EditValue" << 0 << "Red, Red, Red; tolerance Gold, 5 %";
    QTest::newRow("colour, in the field")
        << Change::Band3Orange << "EditValue" << 1 << "Red, Red, Orange; tolerance Gold, 5 %";
    // With the focus outside the value field the announcement starts with the value. The same
    // change made in the field, one row up, leaves it out.
    QTest::newRow("colour, on About") << Change::Band3Orange << "bAbout" << 1
                                      << "22K ohms: Red, Red, Orange; tolerance Gold, 5 %";
    QTest::newRow("tolerance, on About") << Change::ToleranceSilver << "bAbout" << 1
                                         << "2200 ohms: Red, Red, Red; tolerance Silver, 10 %";
    // The fourth band adds a digit: 2, 2 and 2 with the multiplier Red (x 100) make 22200 ohms,
    // where the starting bands 2 and 2 with x 100 make 2200.
    QTest::newRow("five bands, on Setup") << Change::FiveBands << "bSetup" << 1
                                          << "22200 ohms: Red, Red, Red, Red; tolerance Gold, 5 %";
    // A refused colour changes nothing, and nothing is announced.
    QTest::newRow("refused colour") << Change::Band3Violet << "EditValue" << 2 << "";
}

void TestAccessibility::everyChangeIsAnnounced()
{
    QFETCH(Change, change);
    QFETCH(QString, focus);
    QFETCH(int, windows);
    QFETCH(QString, announced);

    // The focus has to be in place before the change, because the wording of the announcement
    // depends on where it is.
    fixture_.control<QWidget>(focus.toLatin1().constData())->setFocus();
    ModalScript script;
    switch (change) {
    case Change::Typed47K:
        fixture_.typeValue(QStringLiteral("47K"));
        // Straight after the keys nothing may have been announced yet. The text has to appear
        // later, during the wait at the end of the test.
        QCOMPARE(Announced(fixture_.window()), QString());
        break;
    case Change::Undone47K:
        fixture_.typeValue(QStringLiteral("47K"));
        // The typed value has to be announced before the undo. Otherwise both edits could fall
        // into one pause, and the test would not show that the undo replaces an earlier
        // announcement.
        QTRY_COMPARE_WITH_TIMEOUT(Announced(fixture_.window()),
                                  QStringLiteral("Yellow, Violet, Orange; tolerance Gold, 5 %"),
                                  5000);
        QTest::keyClick(fixture_.edit(), Qt::Key_Z, Qt::ControlModifier);
        // A single Ctrl+Z has to bring back the starting value: the first digit goes from 4
        // (Yellow) to 2 (Red).
        QCOMPARE(fixture_.band("Band1")->fillColour(), colourcode::Red);
        break;
    case Change::Band3Orange:
    case Change::Band3Violet:
        // The second step is there for the warning that follows Violet. With Orange no warning
        // appears and the step stays unused, so the handled count is 1 for Orange and 2 for
        // Violet.
        script.then(Choose(change == Change::Band3Orange ? "3 Orange" : "7 Violet"))
            .then([](QWidget& warning) { QTest::keyClick(&warning, Qt::Key_Return); });
        script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
        break;
    case Change::ToleranceSilver:
        script.then(Choose("10% Silver"));
        script.run([this] { QTest::mouseClick(fixture_.band("ToleranceBand"), Qt::LeftButton); });
        break;
    case Change::FiveBands:
        script.then(Choose("5 Band"));
        script.run(
            [this] { QTest::mouseClick(fixture_.control<QWidget>("bSetup"), Qt::LeftButton); });
        break;
    }
    // In the two typing cases the script never runs, so both counts are 0, as their rows expect.
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(script.handled(), windows);
    // Typing is announced once it pauses, a choice once the window is active again.
    const Announcer* announcer = fixture_.window().findChild<Announcer*>();
    // Waiting for pending() to clear, rather than for the expected text, also suits the refused
    // colour: an announcement still on its way would arrive before the comparison and make it
    // fail.
    QTRY_VERIFY_WITH_TIMEOUT(!announcer->pending(), 5000);
    QCOMPARE(Announced(fixture_.window()), announced);
}

// A screen reader keeps the states it first read of an object; the band it read while hidden
// is replaced by a new one.
void TestAccessibility::fourthBandIsANewObjectWhenShown()
{
    Shape* band4 = fixture_.band("Band4");
    // The Shape stays the same C++ object throughout. The id belongs to its accessible interface,
    // so a different id later means that the interface was replaced.
    const QAccessible::Id hidden = QAccessible::uniqueId(Accessible(band4));
    const auto chooseType = [this](const char* item) {
        ModalScript script;
        script.then(Choose(item));
        script.run(
            [this] { QTest::mouseClick(fixture_.control<QWidget>("bSetup"), Qt::LeftButton); });
    };
    chooseType("5 Band");
    const QAccessible::Id shown = QAccessible::uniqueId(Accessible(band4));
    QVERIFY(shown != hidden);
    QVERIFY(!Accessible(band4)->state().invisible);
    QCOMPARE(Name(band4), QStringLiteral("Band 4"));
    // The replacement has to sit in the same place in the accessible tree, or a screen reader
    // could not reach it from the panel.
    QCOMPARE(Accessible(band4)->parent()->object(), band4->parentWidget());
    // Already shown, it stays the object the screen reader knows.
    chooseType("5 Band");
    QCOMPARE(QAccessible::uniqueId(Accessible(band4)), shown);
}

// Opening a dialog, Orca reads the loose labels of three words or more, in their order.
void TestAccessibility::aboutBoxIntroducesTheProgram()
{
    TAboutBox& about = fixture_.forms().AboutBox;
    // The labels have to exist before the children are walked.
    about.ensureBuilt();
    QStringList labels;
    // children() holds direct children only, in the order they were added, so the expected list
    // fixes the reading order as well as the texts.
    for (const QObject* child : about.children()) {
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            // The query takes a non-const object. The cast serves only to read the name, and the
            // label is not changed.
            labels.append(Name(const_cast<QLabel*>(label)));
        }
    }
    QCOMPARE(labels, QStringList({QStringLiteral("Bandivo version 0.1.0"),
                                  QStringLiteral("by Bandivo developers"),
                                  QStringLiteral("Internet: bandivo@example.org"),
                                  QStringLiteral("Free software under the MIT licence")}));
    // The text shown on the label is checked separately from the accessible names above.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
             QStringLiteral("Bandivo"));
}

// Provides a main() that creates the QApplication the widgets need before the test slots run.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
