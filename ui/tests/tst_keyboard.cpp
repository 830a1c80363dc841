/*
 * Drives the main window and its dialogs with synthetic keys, clicks and accessibility calls, then
 * compares the resulting text, colours and focus. Tables name their actions in plain words, which
 * helpers turn into events. Where a modal window is expected, a test first queues handlers on a
 * ModalScript and then opens the window inside run(); the handlers act on the open window and
 * leave what they saw in local variables. Those are compared after run() returns, because a failed
 * check in a handler leaves only that lambda, not the test function.
 */
#include "FormsFixture.h"
#include "ModalScript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace colourcode;

// Test tables store their cells by metatype, so the colour type is declared as one here, at global
// scope and ahead of the first addColumn<Colour>.
Q_DECLARE_METATYPE(colourcode::Colour)

namespace {

// Long enough for whatever a second action would set off to happen.
constexpr int SecondActionTime = 300;

// Callers take element [0] of the result, so a name has to stand for a single chord such as
// "Ctrl+Shift+Z".
QKeySequence KeyOf(const QString& name)
{
    // Portable names read the same on every platform and in every language; native ones would tie
    // the tables to one system.
    return QKeySequence::fromString(name, QKeySequence::PortableText);
}

// Presses keys, named as in "Shift+Tab", each on the widget that has the focus at the time.
void PressKeys(const QStringList& keys)
{
    for (const QString& name : keys) {
        // Looked up again for each key, since a Tab or an arrow may just have moved the focus. A
        // failed check returns from this helper alone: the test is marked as failed, but the
        // caller carries on.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, qPrintable(name));
        const QKeyCombination key = KeyOf(name)[0];
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
}

// The caption of the focused control, or empty when no window has the focus.
QString FocusedCaption()
{
    QWidget* focus = QApplication::focusWidget();
    // The cast also yields null for a null pointer, so "no focus" and "focus on something that is
    // not a button" both come out as an empty caption.
    auto* button = qobject_cast<QAbstractButton*>(focus);
    return button != nullptr ? button->text() : QString();
}

int VisibleModalWindows()
{
    // Visibility is part of the test because a dialog object may outlive its closing and stay in
    // the list of top-level widgets while hidden.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal()) {
            ++count;
        }
    }
    return count;
}

// QAccessible keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// The keyboard in the dialogs, the value field's selection while another window has the keyboard,
// the rule of one modal window at a time against the races that accelerators and screen readers
// make possible, Undo and Redo in the value field, and edits made through its accessible
// interface.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each function, so a
    // value or band count changed by one row is gone in the next.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void keysInEachDialog_data();
    void keysInEachDialog();
    void aboutBoxIgnoresEscape();
    void selectionOutlastsOtherWindows_data();
    void selectionOutlastsOtherWindows();

    void oneModalWindowAtATime_data();
    void oneModalWindowAtATime();

    void undoAndRedoKeepTheTypingRules_data();
    void undoAndRedoKeepTheTypingRules();

    void accessibleEditsAreTheUsers_data();
    void accessibleEditsAreTheUsers();
    void accessibleEditsWaitForTheModalWindow();

private:
    void perform(const QString& action) const;
    void openDialog(const QString& opener) const;

    FormsFixture fixture_;
};

// Understands three forms: "Alt+S" is a key for the main window, "click Band4" a mouse click and
// "screen reader Band1" a press through the accessible interface. The numbers passed to mid() are
// the prefix lengths including the trailing space, 6 and 14, so a reworded prefix needs a new
// number.
void TestKeyboard::perform(const QString& action) const
{
    if (action.startsWith(QLatin1String("Alt+"))) {
        const QKeyCombination key = KeyOf(action)[0];
        // Sent to the main window itself and not to the focused widget, so that the accelerator
        // arrives there even while a dialog is open. That is the race the tests want to provoke.
        QTest::keyClick(&fixture_.window(), key.key(), key.keyboardModifiers());
    } else if (action.startsWith(QLatin1String("click "))) {
        QTest::mouseClick(fixture_.band(qPrintable(action.mid(6))), Qt::LeftButton);
    } else if (action.startsWith(QLatin1String("screen reader "))) {
        QVERIFY(PressAccessibly(fixture_.band(qPrintable(action.mid(14)))));
    } else {
        // A misspelt action in a table fails the test instead of silently doing nothing.
        QFAIL(qPrintable(action));
    }
}

// An empty focusedBeforeClosing means that the keys themselves closed the dialog. In the other
// rows the test presses Return afterwards, so value and tolerance show what accepting the dialog
// leads to. Starting from OK, two Tabs forward or one Shift+Tab back reach the items.
void TestKeyboard::keysInEachDialog_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focusedBeforeClosing");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance");

    const auto keys = [](const char* text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '));
    };
    // The colour dialog preselects "2 Red" for the red Band3, the tolerance dialog "5% Gold".
    QTest::newRow("colour: focus starts on OK") << "Band3" << keys("") << "OK"
                                                << "2200"
                                                << "5";
    QTest::newRow("colour: Tab enters on the selected item")
        << "Band3" << keys("Tab Tab") << "2 Red"
        << "2200"
        << "5";
    QTest::newRow("colour: Shift+Tab from OK enters on it too")
        << "Band3" << keys("Shift+Tab") << "2 Red"
        << "2200"
        << "5";
    // Moving from 2 Red to 3 Orange turns the multiplier from 100 into 1000: 22 × 1000 is 22K.
    QTest::newRow("colour: Down selects the next, Enter accepts")
        << "Band3" << keys("Tab Tab Down") << "3 Orange"
        << "22K"
        << "5";
    QTest::newRow("colour: Right selects the next too")
        << "Band3" << keys("Tab Tab Right") << "3 Orange"
        << "22K"
        << "5";
    QTest::newRow("colour: Up selects the previous") << "Band3" << keys("Tab Tab Up") << "1 Brown"
                                                     << "220"
                                                     << "5";
    // From 2 Red, three Ups pass 1 Brown and 0 Black and wrap to 9 White. Band2 is the second
    // digit, so 2200 becomes 2900.
    QTest::newRow("colour: Up wraps round to the last")
        << "Band2" << keys("Tab Tab Up Up Up") << "9 White"
        << "2900"
        << "5";
    QTest::newRow("colour: Tab leaves the group for OK")
        << "Band3" << keys("Tab Tab Down Tab") << "OK"
        << "22K"
        << "5";
    // The arrows had moved the selection two items on, to yellow, yet the value must stay at 2200.
    QTest::newRow("colour: Escape cancels what the arrows chose")
        << "Band3" << keys("Tab Tab Down Down Escape") << ""
        << "2200"
        << "5";
    QTest::newRow("tolerance: Down selects and Enter accepts")
        << "ToleranceBand" << keys("Tab Tab Down") << "10% Silver"
        << "2200"
        << "10";
    // The first Down reaches 10% Silver, the last item, and the second starts again at the top
    // with 1% Brown.
    QTest::newRow("tolerance: Down wraps round to the first")
        << "ToleranceBand" << keys("Tab Tab Down Down") << "1% Brown"
        << "2200"
        << "1";
    // A fifth band adds a third digit, here another red one: 222 × 100 is 22200.
    QTest::newRow("setup: Down selects 5 Band") << "bSetup" << keys("Tab Tab Down") << "5 Band"
                                                << "22200"
                                                << "5";
    QTest::newRow("setup: Space keeps the selected item")
        << "bSetup" << keys("Tab Tab Space") << "4 Band"
        << "2200"
        << "5";
}

// Tells the two kinds of control apart by the case of the first letter: button names such as
// "bSetup" start with a small b, while "Band3" and "ToleranceBand" start with a capital. A new
// opener has to keep to this.
void TestKeyboard::openDialog(const QString& opener) const
{
    if (opener.startsWith(QLatin1Char('b'))) {
        QTest::mouseClick(fixture_.control<QPushButton>(qPrintable(opener)), Qt::LeftButton);
    } else {
        QTest::mouseClick(fixture_.band(qPrintable(opener)), Qt::LeftButton);
    }
}

void TestKeyboard::keysInEachDialog()
{
    QFETCH(QString, opener);
    QFETCH(QStringList, keys);
    QFETCH(QString, focusedBeforeClosing);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    // Splitting an empty text gives a list with one empty string, not an empty list. Without this
    // line the row that presses no keys would hand PressKeys a name that is no key.
    keys.removeAll(QString());

    QString focused;
    bool stillOpen = false;
    ModalScript script;
    script.then([&](QWidget& dialog) {
        QVERIFY(ActivateModal(dialog));
        PressKeys(keys);
        // Recorded before anything else is pressed: once Escape has closed the dialog, the focus
        // may lie outside it, so neither the caption nor a further Return would have to do with
        // the dialog.
        stillOpen = dialog.isVisible();
        focused = stillOpen ? FocusedCaption() : QString();
        if (stillOpen) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    });
    script.run([&] { openDialog(opener); });

    QCOMPARE(script.handled(), 1);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(focused, focusedBeforeClosing);
    QCOMPARE(fixture_.edit()->text(), value);
    QCOMPARE(fixture_.toleranceFigure(), tolerance);
}

void TestKeyboard::aboutBoxIgnoresEscape()
{
    // Both flags start out false, so a handler that stops early at a failed check cannot leave
    // them looking like success.
    bool openAfterEscape = false;
    bool closedByEnter = false;
    ModalScript script;
    script.then([&](QWidget& about) {
        QVERIFY(ActivateModal(about));
        QCOMPARE(FocusedCaption(), QStringLiteral("OK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        openAfterEscape = about.isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        closedByEnter = !about.isVisible();
    });
    script.run([this] {
        perform(QStringLiteral("Alt+A"));
        // The accelerator's click can come a moment after the key, so the wait keeps run() going
        // until the window has had time to open.
        QTest::qWait(SecondActionTime);
    });
    QCOMPARE(script.handled(), 1);
    QVERIFY(openAfterEscape);
    QVERIFY(closedByEnter);
}

void TestKeyboard::selectionOutlastsOtherWindows_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Tab to the next control of the window") << "Tab"
                                                           << "";
    QTest::newRow("a dialog chosen in and cancelled") << "dialog"
                                                      << "2200";
    QTest::newRow("a dialog chosen in the moment it appears") << "dialog at once"
                                                              << "2200";
    // Straight from the field, with no deactivation of its window first: a popup has the
    // keyboard as it shows, as a dialog has on Windows as it appears, before Qt has handled
    // its activation.
    QTest::newRow("a click on a control of another window") << "popup"
                                                            << "2200";
}

// The selected value stays selected while the user is in another window, so that typing
// replaces it once they are back; moving to another control of the window drops it.
void TestKeyboard::selectionOutlastsOtherWindows()
{
    QFETCH(QString, leaving);
    QFETCH(QString, selected);
    ValueEdit* edit = fixture_.edit();
    // A widget reports the focus only while its window is active, so without this wait the later
    // hasFocus() check could fail for reasons that have nothing to do with the selection.
    QVERIFY(QTest::qWaitForWindowActive(&fixture_.window()));
    edit->setFocus();
    edit->selectAll();
    QVERIFY(edit->hasFocus());

    if (leaving == QLatin1String("Tab")) {
        PressKeys({QStringLiteral("Tab")});
        QVERIFY(!edit->hasFocus());
    } else if (leaving.startsWith(QLatin1String("dialog"))) {
        ModalScript script;
        script.then([&leaving](QWidget& dialog) {
            // "dialog at once" skips the activation and clicks straight away, which covers the
            // moment when the dialog is visible but not yet the active window.
            if (leaving == QLatin1String("dialog")) {
                QVERIFY(ActivateModal(dialog));
            }
            // Choosing an item before cancelling shows that the choice is dropped: green would
            // have made the value 2200K, and the text is expected to remain 2200.
            QTest::mouseClick(Item(dialog, QStringLiteral("5 Green")), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn")),
                              Qt::LeftButton);
        });
        script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
        QCOMPARE(script.handled(), 1);
    } else {
        QWidget popup(&fixture_.window(), Qt::Popup);
        // Declared after its parent, so it is destroyed first. In the opposite order the popup's
        // destructor would try to delete a button that lives on the stack.
        QPushButton control(QStringLiteral("OK"), &popup);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QTest::mouseClick(&control, Qt::LeftButton);
        QVERIFY(control.hasFocus());
        popup.close();
    }

    QCOMPARE(edit->text(), QStringLiteral("2200"));
    QCOMPARE(edit->selectedText(), selected);
}

// The actions in "opening" run before a window is handled, "during" runs inside the first window,
// and "choice" is the item then clicked there. "windows" lists the expected titles in order of
// appearance, so an extra window shows as an extra or unexpected title. "preselected" belongs to
// the first window and has to be the same before and after the second action.
void TestKeyboard::oneModalWindowAtATime_data()
{
    QTest::addColumn<bool>("fiveBands");
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("value");

    // An accelerator opens its window at once; a second one, typed while that window is open,
    // opens nothing over it.
    QTest::newRow("Setup by accelerator while About is open")
        << false << QStringList{"Alt+A"} << "Alt+S"
        << "" << QStringList{"About"} << ""
        << "2200";
    QTest::newRow("About by accelerator while Setup is open")
        << false << QStringList{"Alt+S"} << "Alt+A"
        << "5 Band" << QStringList{"Setup Resistor Type"} << "4 Band"
        << "22200";
    // Were Setup to open over the colour dialog, switching to 4 bands there would let white
    // through onto what is the multiplier band again at 5 bands.
    QTest::newRow("Setup by accelerator while the colour dialog is open for Band4")
        << true << QStringList{"click Band4"} << "Alt+S"
        << "9 White" << QStringList{"Colour Selector", "Warning"} << "2 Red"
        << "22200";
    // The choice must reach Band1, whose dialog is open: yellow as the first digit turns 2200 into
    // 4200.
    QTest::newRow("Setup by accelerator while a screen reader's press opened the colour dialog")
        << false << QStringList{"screen reader Band1"} << "Alt+S"
        << "4 Yellow" << QStringList{"Colour Selector"} << "2 Red"
        << "4200";
    // The expected value tells which band the dialog serves. Orange on Band3 gives 22 × 1000, or
    // 22K; had the second press redirected the dialog to Band1, the result would be 3200.
    QTest::newRow("a screen reader's press on Band1 while the colour dialog is open")
        << false << QStringList{"click Band3"} << "screen reader Band1"
        << "3 Orange" << QStringList{"Colour Selector"} << "2 Red"
        << "22K";
    QTest::newRow("a screen reader's press on Band3 while Setup is open")
        << false << QStringList{"Alt+S"} << "screen reader Band3"
        << "4 Band" << QStringList{"Setup Resistor Type"} << "4 Band"
        << "2200";
    QTest::newRow("About by accelerator while the tolerance dialog is open")
        << false << QStringList{"click ToleranceBand"} << "Alt+A"
        << "10% Silver" << QStringList{"Tolerance Selector"} << "5% Gold"
        << "2200";
    // Both presses come before a window has been handled, and the first one wins: yellow on Band3
    // gives 22 × 10000, or 220K, whereas on Band1 it would give 4200.
    QTest::newRow("two screen reader presses in a row")
        << false << QStringList{"screen reader Band3", "screen reader Band1"} << ""
        << "4 Yellow" << QStringList{"Colour Selector"} << "2 Red"
        << "220K";
}

void TestKeyboard::oneModalWindowAtATime()
{
    QFETCH(bool, fiveBands);
    QFETCH(QStringList, opening);
    QFETCH(QString, during);
    QFETCH(QString, choice);
    QFETCH(QStringList, windows);
    QFETCH(QString, preselected);
    QFETCH(QString, value);
    // QDialog::exec() prints a warning with these words when it is entered again on a dialog that
    // is already running, so the test also fails on a nested call that leaves no visible trace.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));

    // Switching to five bands opens a dialog of its own, so it gets a separate script that is
    // finished before the windows under test are counted.
    if (fiveBands) {
        ModalScript setup;
        setup.then([](QWidget& dialog) {
            QTest::mouseClick(Item(dialog, QStringLiteral("5 Band")), Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        setup.run(
            [this] { QTest::mouseClick(fixture_.control<QPushButton>("bSetup"), Qt::LeftButton); });
        QCOMPARE(setup.handled(), 1);
    }

    QStringList seen;
    QString firstPreselection;
    QString selectionAfterward;
    int mostOpenAtOnce = 0;
    ModalScript script;
    // One handler is queued per expected title. White chosen for the multiplier of five bands, for
    // example, lists "Colour Selector" and then "Warning", so the second handler dismisses the
    // warning.
    for (int step = 0; step < windows.size(); ++step) {
        // The step is captured by value because the loop has ended by the time the handler runs.
        // The other variables are captured by reference and outlive run().
        script.then([&, step](QWidget& modal) {
            if (step == 0) {
                // Read before the second action, to be compared with the selection read after it.
                firstPreselection = SelectedItem(modal);
                if (!during.isEmpty()) {
                    perform(during);
                }
            }
            // Whatever a second action would do happens now, inside this window's loop.
            QTest::qWait(SecondActionTime);
            mostOpenAtOnce = std::max(mostOpenAtOnce, VisibleModalWindows());
            seen.append(modal.windowTitle());
            if (step == 0) {
                selectionAfterward = SelectedItem(modal);
                if (!choice.isEmpty()) {
                    QTest::mouseClick(Item(modal, choice), Qt::LeftButton);
                }
            }
            QTest::keyClick(&modal, Qt::Key_Return);
        });
    }
    // The first wait lets windows appear that do not open within the action itself, the check then
    // holds run() until the last one is closed, and the final wait gives a late window time to
    // show up while the script still counts it.
    script.run([&] {
        for (const QString& action : opening) {
            perform(action);
        }
        QTest::qWait(SecondActionTime);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::qWait(SecondActionTime);
    });

    QCOMPARE(seen, windows);
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(mostOpenAtOnce, 1);
    QCOMPARE(firstPreselection, preselected);
    QCOMPARE(selectionAfterward, preselected);
    QCOMPARE(fixture_.edit()->text(), value);
}

// An empty multiplier skips the colour dialog and starts from the untouched 2200. A step is "type"
// with text, "menu" with a caption including its ampersand, or else the name of a key.
void TestKeyboard::undoAndRedoKeepTheTypingRules_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Colour>("band3");

    // "5 Green" on Band3 composes 2200K, one character past the four that may be typed. Undo
    // brings back its green Band3 with it, which decoding 2200K as typed would paint red.
    QTest::newRow("Undo brings back a composed value; typing past it is refused")
        << "5 Green" << QStringList{"End", "Backspace", "Ctrl+Z", "type abcdef"} << "2200K"
        << Green;
    QTest::newRow("Undo from the context menu does the same")
        << "5 Green" << QStringList{"End", "Backspace", "menu &Undo", "type abcdef"} << "2200K"
        << Green;
    // Undo restores 2200K, two Backspaces leave 220, and the k then fits as the fourth character:
    // 220K is 22 × 10000, hence yellow.
    QTest::newRow("after Undo, shortening still works and letters become capitals")
        << "5 Green"
        << QStringList{"End", "Backspace", "Ctrl+Z", "Backspace", "Backspace", "type k"} << "220K"
        << Yellow;
    // Redo deletes the K again and leaves 2200, which already fills the four places, so the typed
    // k is refused and Band3 is red for × 100.
    QTest::newRow("Redo takes the deletion again")
        << "5 Green" << QStringList{"End", "Backspace", "Ctrl+Z", "Ctrl+Shift+Z", "type k"}
        << "2200" << Red;
    QTest::newRow("Redo from the context menu")
        << "5 Green" << QStringList{"End", "Backspace", "menu &Undo", "menu &Redo", "type k"}
        << "2200" << Red;
    // The steps go from 2200 to 22, then to 220, and Undo returns to 22. Two digits without a
    // multiplier paint Band3 black.
    QTest::newRow("Undo of typing repaints the bands from the restored text")
        << "" << QStringList{"End", "Backspace", "Backspace", "type 0", "Ctrl+Z"} << "22" << Black;
    QTest::newRow("Undo with nothing to undo changes nothing")
        << "" << QStringList{"Ctrl+Z", "menu &Undo"} << "2200" << Red;
}

void TestKeyboard::undoAndRedoKeepTheTypingRules()
{
    QFETCH(QString, multiplier);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(Colour, band3);

    if (!multiplier.isEmpty()) {
        ModalScript script;
        script.then([&multiplier](QWidget& dialog) {
            QTest::mouseClick(Item(dialog, multiplier), Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
        QCOMPARE(script.handled(), 1);
    }
    ValueEdit* edit = fixture_.edit();
    edit->setFocus();
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("type "))) {
            TypeText(edit, step.mid(5));
        } else if (step.startsWith(QLatin1String("menu "))) {
            TriggerContextMenuAction(*edit, qPrintable(step.mid(5)));
        } else {
            const QKeyCombination key = KeyOf(step)[0];
            QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        }
    }

    QCOMPARE(edit->text(), text);
    // Must hold for 2200K as well, although it is one character longer than the user could type.
    QVERIFY(edit->hasAcceptableInput());
    QCOMPARE(fixture_.band("Band3")->fillColour(), band3);
}

// Offsets are cursor positions, with "end" exclusive: 2 to 4 in 2200 covers the last two digits.
// "set value" uses neither of them, "insert" uses start alone, and "delete" ignores the text.
void TestKeyboard::accessibleEditsAreTheUsers_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<Colour>>("bands");

    QTest::newRow("the value set to 47k") << "set value" << 0 << 0 << "47k"
                                          << "47K" << QList<Colour>{Yellow, Violet, Orange};
    QTest::newRow("the whole text replaced by 100m")
        << "replace" << 0 << 4 << "100m"
        << "100M" << QList<Colour>{Brown, Black, Violet};
    // The field is full at four characters, so nothing is inserted. This is the one row in which
    // the text must not count as modified by the user.
    QTest::newRow("k9 inserted past the typing limit") << "insert" << 4 << 4 << "k9"
                                                       << "2200" << QList<Colour>{Red, Red, Red};
    QTest::newRow("k inserted after two characters deleted")
        << "replace" << 2 << 4 << "k"
        << "22K" << QList<Colour>{Red, Red, Orange};
    QTest::newRow("the suffix deleted") << "delete" << 2 << 4 << ""
                                        << "22" << QList<Colour>{Red, Red, Black};
    // The four escaped bytes are a single character that takes two UTF-16 units. It counts once
    // towards the limit, so 47K and this character make four and xyz is dropped.
    QTest::newRow("a long paste keeps the start that fits")
        << "set value" << 0 << 0 << QString::fromUtf8("47k\xF0\x9F\x98\x80xyz")
        << QString::fromUtf8("47K\xF0\x9F\x98\x80") << QList<Colour>{Yellow, Violet, Black};
}

void TestKeyboard::accessibleEditsAreTheUsers()
{
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QList<Colour>, bands);

    ValueEdit* field = fixture_.edit();
    QAccessibleInterface* accessible = Accessible(field);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    QVERIFY(accessible->state().editable);
    if (edit == QLatin1String("set value")) {
        accessible->setText(QAccessible::Value, text);
    } else if (edit == QLatin1String("insert")) {
        editable->insertText(start, text);
    } else if (edit == QLatin1String("delete")) {
        editable->deleteText(start, end);
    } else {
        editable->replaceText(start, end, text);
    }

    QCOMPARE(field->text(), value);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QCOMPARE(field->userModified(), value != QLatin1String("2200"));
    const QList<Colour> painted{fixture_.band("Band1")->fillColour(),
                                fixture_.band("Band2")->fillColour(),
                                fixture_.band("Band3")->fillColour()};
    QCOMPARE(painted, bands);
    // One attribute run covers the whole text, from any offset within it.
    QAccessibleTextInterface* textInterface = accessible->textInterface();
    for (int offset = 0; offset < textInterface->characterCount(); ++offset) {
        // Starting at -1, which no valid run contains, makes an attributes() call that leaves the
        // offsets unset fail the comparison.
        int runStart = -1;
        int runEnd = -1;
        textInterface->attributes(offset, &runStart, &runEnd);
        QCOMPARE(runStart, 0);
        // The length is in UTF-16 units, not in characters as the typing limit counts them, so the
        // row with the long paste expects 5 here and not 4.
        QCOMPARE(runEnd, static_cast<int>(value.size()));
    }
}

void TestKeyboard::accessibleEditsWaitForTheModalWindow()
{
    QAccessibleInterface* accessible = Accessible(fixture_.edit());
    QString textWhileOpen;
    ModalScript script;
    script.then([&](QWidget& /*dialog*/) {
        accessible->setText(QAccessible::Value, QStringLiteral("47K"));
        textWhileOpen = fixture_.edit()->text();
    });
    script.run([this] { QTest::mouseClick(fixture_.band("Band3"), Qt::LeftButton); });
    // The edit must neither take effect under the open dialog nor be applied late: 47K would have
    // turned Band1 yellow, but it is still red after run().
    QCOMPARE(textWhileOpen, QStringLiteral("2200"));
    QCOMPARE(fixture_.band("Band1")->fillColour(), Red);

    // The same call now succeeds, which shows that it was the open window, not the text, that held
    // the first one back.
    accessible->setText(QAccessible::Value, QStringLiteral("47K"));
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("47K"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
