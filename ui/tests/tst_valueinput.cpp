/*
 * Drives the value field of newly opened forms and compares its text, the four band colours and
 * its undo steps with what is expected. In the table test each row takes the same path: prepare
 * sets the resistor type and colours, select places the cursor, enter brings the text in by the
 * named way, and step walks back and forth through the history. The smaller tests look at
 * composing text, at the routing of a context menu, at text set by the program and at the
 * selection on focus. The helpers act on the forms held in fixture_, and prepare has to come
 * before any typing, because the type dialog writes the field's text anew.
 */
#include "EditHistory.h"
#include "FormsFixture.h"
#include "ModalScript.h"

#include <type_traits>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

// Every way text reaches the value field, each driven through its real path: keys, the
// clipboard by Ctrl+V, Shift+Insert and the context menu, the X11 primary selection by a middle
// click, a drop, an input method and a screen reader's edit. Whatever the way, the same rules
// hold: the characters that never show on one line are dropped, letters become capitals, the
// typing limit holds, the bands follow the text; and Undo and Redo give back the text and the
// bands together, after which the rules hold for the next key.
//
// Runs on a real X server, where the clipboard has a primary selection.

using namespace colourcode;

// Stands at global scope, hence the qualified name, because the macro specialises a template of
// Qt's. Qt handles a QList of a declared type by itself, so the Bands columns need no declaration
// of their own.
Q_DECLARE_METATYPE(colourcode::Colour)

namespace {

using Bands = QList<Colour>;

// Reads as the 2200 that the field opens with: 2, 2 and a multiplier of 100. At five bands the
// same colours give 222 times 100, the 22200 of the last row.
const Bands StartUpBands{Red, Red, Red, Red};

// A point of the field to the right of its text, where a click or a drop puts the cursor at
// the end.
QPoint AfterTheText(const ValueEdit& edit)
{
    return {edit.width() - 4, edit.height() / 2};
}

void Press(QWidget* widget, const QString& keys)
{
    // Only the first chord of the sequence is used. PortableText keeps names such as Ctrl+Z
    // independent of the language the test runs in.
    const QKeyCombination key = QKeySequence::fromString(keys, QKeySequence::PortableText)[0];
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

} // namespace

// The helpers that use QVERIFY, QCOMPARE or QFAIL return void, because those macros leave the
// function by a plain return. Such a return ends the helper alone, not the test that called it.
class TestValueInput : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup round each data row, not just round each test function, so no
    // row inherits text, colours or undo steps from the one before.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    // Qt Test pairs a test with its table by the _data suffix, so the two must be renamed
    // together.
    void everyWayInKeepsTheRules_data();
    void everyWayInKeepsTheRules();

    void preeditShowsNoUnshownCharacters();

    void menuUndoWhateverTheConnection_data();
    void menuUndoWhateverTheConnection();

    void programTextHasOneWayIn();

    void keyboardFocusSelectsTheValue_data();
    void keyboardFocusSelectsTheValue();

private:
    void prepare(int bandCount, const Bands& colours) const;
    void select(const QString& selection) const;
    void enter(const QString& way, const QString& text) const;
    void step(const QString& route, const char* menuCaption, const char* keys) const;
    [[nodiscard]] Bands bands() const;

    FormsFixture fixture_;
};

void TestValueInput::prepare(int bandCount, const Bands& colours) const
{
    // The forms open as four bands with the start-up colours, so there is nothing to set.
    // Returning here also leaves the opening selection alone, which the "as opened" row depends
    // on.
    if (bandCount == 4 && colours.isEmpty()) {
        return;
    }
    // The colours as a band choice would leave them, then the type dialog composes the text
    // from them as it always does.
    const QStringList names{"Band1", "Band2", "Band3", "Band4"};
    // May run no times at all: five bands with no colours keeps the start-up colours and changes
    // only the type. There are names for four bands, so a longer list of colours would run past
    // them.
    for (qsizetype band = 0; band < colours.size(); ++band) {
        fixture_.band(qPrintable(names.at(band)))->setFillColour(colours.at(band));
    }
    // The answer to the dialog is queued before the click that opens it, since a modal dialog
    // holds up the click until it is closed.
    ModalScript script;
    script.then([bandCount](QWidget& setup) {
        QTest::mouseClick(Item(setup, QStringLiteral("%1 Band").arg(bandCount)), Qt::LeftButton);
        QTest::keyClick(&setup, Qt::Key_Return);
    });
    script.run([this] { fixture_.control<QPushButton>("bSetup")->click(); });
    // Without this a dialog that never opened would go unnoticed, and the row would run with the
    // wrong type.
    QCOMPARE(script.handled(), 1);
    // The limit equals the number of bands, four characters at four bands and five at five, so
    // this also shows that the chosen type took effect.
    QCOMPARE(fixture_.edit()->typingLimit(), bandCount);
}

void TestValueInput::select(const QString& selection) const
{
    ValueEdit* edit = fixture_.edit();
    // A widget gets the keyboard focus only in the active window, so the window is activated
    // before the field is given the focus.
    QApplication::setActiveWindow(&fixture_.window());
    edit->setFocus();
    if (selection == QLatin1String("all")) {
        Press(edit, QStringLiteral("Ctrl+A"));
    } else if (selection == QLatin1String("end")) {
        Press(edit, QStringLiteral("End"));
    } else if (selection == QLatin1String("after two")) {
        // The cursor goes behind the second character and the selection runs from there to the
        // end: in 22LOADS it covers LOADS and leaves 22.
        Press(edit, QStringLiteral("Home"));
        Press(edit, QStringLiteral("Right"));
        Press(edit, QStringLiteral("Right"));
        Press(edit, QStringLiteral("Shift+End"));
    } else {
        // Sends no key, so the selection made at opening stays. Any other name fails here, so a
        // misspelt selection in the table cannot pass unnoticed.
        QCOMPARE(selection, QStringLiteral("as opened"));
    }
}

void TestValueInput::enter(const QString& way, const QString& text) const
{
    ValueEdit* edit = fixture_.edit();
    QClipboard* clipboard = QApplication::clipboard();
    if (way == QLatin1String("keys")) {
        TypeText(edit, text);
    } else if (way == QLatin1String("Backspace")) {
        Press(edit, way);
    } else if (way == QLatin1String("Ctrl+V") || way == QLatin1String("Shift+Insert")) {
        // The clipboard is filled first, because the paste reads it at the moment the key arrives.
        clipboard->setText(text);
        Press(edit, way);
    } else if (way == QLatin1String("menu Paste")) {
        clipboard->setText(text);
        TriggerContextMenuAction(*edit, "&Paste");
    } else if (way == QLatin1String("middle click")) {
        // Platforms without a primary selection stop here, rather than failing later with a
        // puzzling difference in the text.
        QVERIFY(clipboard->supportsSelection());
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, AfterTheText(*edit));
    } else if (way == QLatin1String("drop")) {
        // As a drag from another program arrives: entering, moving, then the drop.
        QMimeData data;
        // The three events only point to this data and do not own it, so it has to outlive them
        // all.
        data.setText(text);
        const QPoint place = AfterTheText(*edit);
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        // A real drag delivers no drop to a widget that refused the enter event, so the drop below
        // counts only if this one was accepted.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(drop.isAccepted());
    } else if (way == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    } else if (way == QLatin1String("screen reader")) {
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
        QVERIFY(editable != nullptr);
        // An accessible edit is given by offsets, so the selection has to be named for the new
        // text to replace it: with all of 2200 selected the offsets are 0 and 4. With no selection
        // the text goes in at the cursor.
        if (edit->hasSelectedText()) {
            editable->replaceText(edit->selectionStart(), edit->selectionEnd(), text);
        } else {
            editable->insertText(edit->cursorPosition(), text);
        }
    } else {
        // A way misspelt in the table fails the row instead of entering nothing.
        QFAIL(qPrintable(way));
    }
}

void TestValueInput::step(const QString& route, const char* menuCaption, const char* keys) const
{
    // Every route but "menu" means the keyboard. The route's own text is not what gets sent: a row
    // that says Ctrl+Z still has its Redo done by the keys passed in, Ctrl+Shift+Z.
    if (route == QLatin1String("menu")) {
        TriggerContextMenuAction(*fixture_.edit(), menuCaption);
    } else {
        Press(fixture_.edit(), QString::fromLatin1(keys));
    }
}

Bands TestValueInput::bands() const
{
    return {fixture_.band("Band1")->fillColour(), fixture_.band("Band2")->fillColour(),
            fixture_.band("Band3")->fillColour(), fixture_.band("Band4")->fillColour()};
}

void TestValueInput::everyWayInKeepsTheRules_data()
{
    // The values of each row must follow this order and these types. The column field is the text
    // after entering, undone the text after as many Undos as undos says, and next the text after a
    // further 9: 2200 is full at four characters and stays, while 47 at five bands becomes 479.
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<Bands>("colours");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Bands>("painted");
    QTest::addColumn<QString>("undoBy");
    QTest::addColumn<int>("undos");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<Bands>("undonePainted");
    QTest::addColumn<QString>("next");

    // A start of none leaves the value as composed; an empty one clears it by Backspace.
    const QString composed;
    // 22LOADS and 4700K are composed past the four characters that may be typed.
    const Bands longValue{Red, Red, White, Red};
    // 47 times 100,000, composed as 4700K, which is five characters where four may be typed.
    const Bands fourMegohms{Yellow, Violet, Green, Red};
    // 47 times 1,000, which is 47K. The last red is the start-up colour of Band4, which the typed
    // value leaves as it was.
    const Bands yellowVioletOrange{Yellow, Violet, Orange, Red};

    // The three keys count as one step, so a single Undo goes from 47K straight back to 2200.
    QTest::newRow("fault: 47k typed over the value, then Undo")
        << 4 << Bands{} << composed << "all"
        << "keys"
        << "47k"
        << "47K" << yellowVioletOrange << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    // Two steps to take back: the paste, which leaves an empty field, and then the Backspace that
    // emptied it.
    QTest::newRow("fault: abcdefgh pasted after Backspace, then Undo of both")
        << 4 << Bands{} << ""
        << "end"
        << "Ctrl+V"
        << "abcdefgh"
        << "ABCD" << Bands{Black, Black, Black, Red} << "Ctrl+Z" << 2 << "2200" << StartUpBands
        << "2200";
    // The limit is measured on what the field would hold afterwards. The seven selected characters
    // make room, and four of the six pasted ones stay.
    QTest::newRow("fault: 123456 pasted over all of 22LOADS")
        << 4 << longValue << composed << "all"
        << "Ctrl+V"
        << "123456"
        << "1234" << Bands{Brown, Red, Black, Red} << "Ctrl+Z" << 1 << "22LOADS" << longValue
        << "22LOADS";
    QTest::newRow("fault: 99999 by Shift+Insert over all of 22LOADS")
        << 4 << longValue << composed << "all"
        << "Shift+Insert"
        << "99999"
        << "9999" << Bands{White, White, Black, Red} << "menu" << 1 << "22LOADS" << longValue
        << "22LOADS";
    // 22 stays and K joins it, three characters in all, so nothing is cut. It reads as 22 times
    // 1,000, hence the orange Band3.
    QTest::newRow("Ctrl+V of K over LOADS of 22LOADS")
        << 4 << longValue << composed << "after two"
        << "Ctrl+V"
        << "K"
        << "22K" << Bands{Red, Red, Orange, Red} << "Ctrl+Z" << 1 << "22LOADS" << longValue
        << "22LOADS";
    QTest::newRow("fault: 47K and a terminal's line feed pasted")
        << 4 << Bands{} << composed << "all"
        << "Ctrl+V"
        << "47K\n"
        << "47K" << yellowVioletOrange << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    QTest::newRow("fault: 47K and a tab pasted from the menu")
        << 4 << Bands{} << composed << "all"
        << "menu Paste"
        << "47K\t"
        << "47K" << yellowVioletOrange << "menu" << 1 << "2200" << StartUpBands << "2200";
    QTest::newRow("fault: a zero-width space inside 47K pasted")
        << 4 << Bands{} << composed << "all"
        << "Ctrl+V" << QStringLiteral("47\u200BK") << "47K" << yellowVioletOrange << "Ctrl+Z" << 1
        << "2200" << StartUpBands << "2200";
    QTest::newRow("fault: 0K and a tab dropped after 47 at five bands")
        << 5 << Bands{} << "47"
        << "end"
        << "drop"
        << "0K\t"
        << "470K" << Bands{Yellow, Violet, Black, Orange} << "Ctrl+Z" << 1 << "47"
        << Bands{Yellow, Violet, Red, Black} << "479";
    // A text past the limit can still be shortened. 4700 is 47 times 100, so Band3 turns red, and
    // Undo has to bring back the green along with the K.
    QTest::newRow("fault: Backspace on 4700K, then Undo brings back its green Band3")
        << 4 << fourMegohms << composed << "end"
        << "Backspace"
        << ""
        << "4700" << Bands{Yellow, Violet, Red, Red} << "Ctrl+Z" << 1 << "4700K" << fourMegohms
        << "4700K";
    QTest::newRow("fault: Backspace on 22LOADS, then the menu's Undo brings back white")
        << 4 << longValue << composed << "end"
        << "Backspace"
        << ""
        << "22LOAD" << Bands{Red, Red, Black, Red} << "menu" << 1 << "22LOADS" << longValue
        << "22LOADS";
    QTest::newRow("fault: keys typed at start-up replace the selected value")
        << 4 << Bands{} << composed << "as opened"
        << "keys"
        << "47k"
        << "47K" << yellowVioletOrange << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    // The emoji takes two UTF-16 units but counts as one character. The result is five units long
    // yet four characters, so X still fits, while y and z are refused.
    QTest::newRow("keys: an emoji and letters past the limit")
        << 4 << Bands{} << composed << "all"
        << "keys" << QStringLiteral("4\U0001F600kxyz") << QStringLiteral("4\U0001F600KX")
        << Bands{Yellow, Black, Black, Red} << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    // Characters that are dropped leave no step behind, so the one Undo takes back the typed 22.
    // The emptied field keeps the start-up colours, since an empty text does not repaint the
    // bands.
    QTest::newRow("keys: a variation selector and a filler typed at the end")
        << 4 << Bands{} << "22"
        << "end"
        << "keys" << QStringLiteral("\uFE0F\u3164") << "22" << Bands{Red, Red, Black, Red}
        << "Ctrl+Z" << 1 << "" << StartUpBands << "9";
    // Shows that the tab is dropped before the limit is applied. After 22 there is room for two
    // characters, and counting the tab would have left no place for the K of 220K.
    QTest::newRow("middle click: the X11 selection with a tab, after 22")
        << 4 << Bands{} << "22"
        << "end"
        << "middle click"
        << "\t0K"
        << "220K" << Bands{Red, Red, Yellow, Red} << "Ctrl+Z" << 1 << "22"
        << Bands{Red, Red, Black, Red} << "229";
    // The first three digits paint the bands 1, 2 and 3, and the multiplier stays black, although
    // 4 and 5 follow in the text.
    QTest::newRow("drop: a long text at five bands") << 5 << Bands{} << ""
                                                     << "end"
                                                     << "drop"
                                                     << "123456789"
                                                     << "12345" << Bands{Brown, Red, Orange, Black}
                                                     << "Ctrl+Z" << 1 << "" << StartUpBands << "9";
    QTest::newRow("input method: 4k7 committed reads as 40 ohms")
        << 4 << Bands{} << composed << "all"
        << "input method"
        << "4k7"
        << "4K7" << Bands{Yellow, Black, Black, Red} << "Ctrl+Z" << 1 << "2200" << StartUpBands
        << "2200";
    QTest::newRow("input method: a zero-width joiner committed")
        << 4 << Bands{} << composed << "all"
        << "input method" << QStringLiteral("10\u200Dm") << "10M" << Bands{Brown, Black, Blue, Red}
        << "menu" << 1 << "2200" << StartUpBands << "2200";
    // The mark and 100m make five characters, so the M survives only because the mark goes before
    // the limit is applied. 100M is 10 times 10,000,000, hence violet.
    QTest::newRow("screen reader: 100m behind a right-to-left mark")
        << 4 << Bands{} << composed << "all"
        << "screen reader" << QStringLiteral("\u200F100m") << "100M"
        << Bands{Brown, Black, Violet, Red} << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    // The field is already full, so the edit is refused and leaves no step. The Undo and Redo that
    // follow therefore have nothing to change.
    QTest::newRow("screen reader: k9 inserted past the limit changes nothing")
        << 4 << Bands{} << composed << "end"
        << "screen reader"
        << "k9"
        << "2200" << StartUpBands << "Ctrl+Z" << 1 << "2200" << StartUpBands << "2200";
    QTest::newRow("screen reader: 470k at five bands")
        << 5 << Bands{} << composed << "all"
        << "screen reader"
        << "470k"
        << "470K" << Bands{Yellow, Violet, Black, Orange} << "menu" << 1 << "22200" << StartUpBands
        << "22200";
}

void TestValueInput::everyWayInKeepsTheRules()
{
    QFETCH(int, bandCount);
    QFETCH(Bands, colours);
    QFETCH(QString, start);
    QFETCH(QString, selection);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(Bands, painted);
    QFETCH(QString, undoBy);
    QFETCH(int, undos);
    QFETCH(QString, undone);
    QFETCH(Bands, undonePainted);
    QFETCH(QString, next);

    prepare(bandCount, colours);
    // Asks for null, not for empty: the "" of some rows is an empty text that is not null, and it
    // must reach typeValue so that the field is cleared.
    if (!start.isNull()) {
        fixture_.typeValue(start);
    }
    select(selection);
    enter(way, text);
    ValueEdit* edit = fixture_.edit();
    QCOMPARE(edit->text(), field);
    QCOMPARE(bands(), painted);
    // The field's own validation has to agree with the text, however it got in.
    QVERIFY(edit->hasAcceptableInput());

    for (int undo = 0; undo < undos; ++undo) {
        step(undoBy, "&Undo", "Ctrl+Z");
    }
    QCOMPARE(edit->text(), undone);
    QCOMPARE(bands(), undonePainted);
    // As many Redos as there were Undos must lead back to the same text and the same colours, not
    // to the text alone.
    for (int redo = 0; redo < undos; ++redo) {
        step(undoBy, "&Redo", "Ctrl+Shift+Z");
    }
    QCOMPARE(edit->text(), field);
    QCOMPARE(bands(), painted);
    // Undoing a second time shows that Redo left the steps usable, and puts the field back where
    // the last key is tried.
    for (int undo = 0; undo < undos; ++undo) {
        step(undoBy, "&Undo", "Ctrl+Z");
    }
    QCOMPARE(edit->text(), undone);

    // After Undo the rules hold for the next key as for any other.
    Press(edit, QStringLiteral("End"));
    // End was pressed first so that no selection is left, which the 9 would otherwise replace
    // instead of being added at the end.
    QTest::keyClick(edit, Qt::Key_9);
    QCOMPARE(edit->text(), next);
}

// Compares pictures, because text still being composed is drawn in the field without being part of
// text().
void TestValueInput::preeditShowsNoUnshownCharacters()
{
    ValueEdit* edit = fixture_.edit();
    select(QStringLiteral("end"));
    // What the field draws while an input method composes the given text, then drops it.
    const auto drawnWhileComposing = [edit](const QString& preedit) {
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(edit, &composing);
        QImage drawn = edit->grab().toImage();
        // An event with neither preedit nor commit text ends the composing, so each picture starts
        // from the same field.
        QInputMethodEvent dropped;
        QApplication::sendEvent(edit, &dropped);
        return drawn;
    };
    const QImage plain = drawnWhileComposing(QStringLiteral("47"));
    // Makes sure that composing text is drawn at all. Otherwise the next comparison would hold
    // between two pictures that both lack it.
    QVERIFY(plain != drawnWhileComposing(QString()));
    QCOMPARE(drawnWhileComposing(QStringLiteral("4\t7\u200B\u2028")), plain);
    // Composing alone changes nothing; the committed text goes through the rules.
    QCOMPARE(edit->text(), QStringLiteral("2200"));
    QInputMethodEvent commit(QStringLiteral("\t"), {});
    // The replacement is counted from the cursor: from four characters before it, four long. With
    // the cursor at the end of 2200 that is the whole value, so 47K stands alone.
    commit.setCommitString(QStringLiteral("4\t7k"), -4, 4);
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), QStringLiteral("47K"));
    QCOMPARE(bands(), (Bands{Yellow, Violet, Orange, Red}));
}

void TestValueInput::menuUndoWhateverTheConnection_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("named");

    QTest::newRow("connected by the slot's name, known by its caption (Qt 6.4)") << true << false;
    QTest::newRow("connected by a pointer, named edit-undo (later Qt)") << false << true;
    QTest::newRow("connected by a pointer, known by its caption") << false << false;
    QTest::newRow("connected by the slot's name, named edit-undo") << true << true;
}

// Builds the menu by hand, so that both ways of connecting and both ways of recognising the
// actions are tried on whichever Qt runs the test.
void TestValueInput::menuUndoWhateverTheConnection()
{
    QFETCH(bool, byName);
    QFETCH(bool, named);

    // Composes 4700K. The Backspace that follows gives the history one step, whose Undo has to
    // change both the text and the colour of Band3.
    prepare(4, {Yellow, Violet, Green, Red});
    ValueEdit* edit = fixture_.edit();
    select(QStringLiteral("end"));
    Press(edit, QStringLiteral("Backspace"));
    QCOMPARE(edit->text(), QStringLiteral("4700"));

    // A menu made as a Qt version might make it, with the shortcut after a tab.
    QMenu menu(edit);
    QAction* undo = menu.addAction(QStringLiteral("&Undo\tCtrl+Z"));
    QAction* redo = menu.addAction(QStringLiteral("&Redo\tCtrl+Shift+Z"));
    if (named) {
        undo->setObjectName(QStringLiteral("edit-undo"));
        redo->setObjectName(QStringLiteral("edit-redo"));
        // With other captions, only the object names can tell the two actions apart in these rows.
        undo->setText(QStringLiteral("Undo it"));
        redo->setText(QStringLiteral("Redo it"));
    }
    if (byName) {
        // As Qt 6.4 connects them; nothing else of Bandivo's connects by name.
        QObject::connect(undo, SIGNAL(triggered()), edit, SLOT(undo()));
        QObject::connect(redo, SIGNAL(triggered()), edit, SLOT(redo()));
    } else {
        QObject::connect(undo, &QAction::triggered, edit, &QLineEdit::undo);
        QObject::connect(redo, &QAction::triggered, edit, &QLineEdit::redo);
    }
    // Comes after the connections above, since they are what the routing has to replace.
    EditHistory::routeMenu(menu, *edit);
    // The Backspace can be undone and nothing has been undone yet, so the two actions must differ
    // in whether they are enabled.
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // Were Qt's own Undo still connected, it would run first and leave a step that the field's
    // Undo then takes back, back to 4700.
    undo->trigger();
    QCOMPARE(edit->text(), QStringLiteral("4700K"));
    QCOMPARE(fixture_.band("Band3")->fillColour(), Green);
    // The menu is built anew each time it opens, and routed again.
    EditHistory::routeMenu(menu, *edit);
    // The Undo has made a Redo possible, and routing the menu again has to bring the enabled state
    // up to date.
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(edit->text(), QStringLiteral("4700"));
    QCOMPARE(fixture_.band("Band3")->fillColour(), Red);
}

namespace {

// The answer for a type whose setText cannot be called with a QString. The specialisation below is
// preferred wherever that call compiles, and a setText that is not accessible counts as none.
template <typename Field, typename = void> struct TakesSetText : std::false_type {
};
template <typename Field>
struct TakesSetText<Field, std::void_t<decltype(std::declval<Field&>().setText(QString()))>>
    : std::true_type {
};

// The detector sees QLineEdit's setText, and none on the value field's face.
static_assert(TakesSetText<QLineEdit>::value);
// Checked while compiling, so making setText public on ValueEdit again stops the build instead of
// failing a test.
static_assert(!TakesSetText<ValueEdit>::value,
              "the program writes the value field's text by setProgramText only");

} // namespace

void TestValueInput::programTextHasOneWayIn()
{
    // A composed text past the limit stays whole under the next key, which it refuses.
    ValueEdit* edit = fixture_.edit();
    // Five characters where four may be typed: text from the program is not cut to the limit.
    edit->setProgramText(QStringLiteral("2200K"));
    select(QStringLiteral("end"));
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("2200K"));
    // Neither the program's text nor the refused key counts as the user's change or leaves
    // anything to undo.
    QVERIFY(!edit->userModified());
    QVERIFY(!edit->canUndo());
}

void TestValueInput::keyboardFocusSelectsTheValue_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("cursor");

    // Before each, the cursor stands after the first 2 of 2200, with the next 2 selected.
    QTest::newRow("Tab to Exit, Shift+Tab back")
        << QStringList{"Tab", "Shift+Tab"} << false << false << "2200" << 4;
    // Four Tabs lead back to the field only while the window has four stops in its tab order. A
    // control added to that order needs one more Tab here.
    QTest::newRow("Tab all the way round")
        << QStringList{"Tab", "Tab", "Tab", "Tab"} << false << false << "2200" << 4;
    QTest::newRow("Tab to Exit, Alt+V back")
        << QStringList{"Tab", "Alt+V"} << false << false << "2200" << 4;
    // The -1 is never compared: the click branch of the test puts the position it works out in its
    // place.
    QTest::newRow("Tab to Exit, a click back places the caret")
        << QStringList{"Tab"} << true << false << "" << -1;
    QTest::newRow("back from the About box, the selection as it was")
        << QStringList{} << false << true << "2" << 2;
}

void TestValueInput::keyboardFocusSelectsTheValue()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, click);
    QFETCH(bool, about);
    QFETCH(QString, selected);
    QFETCH(int, cursor);

    ValueEdit* edit = fixture_.edit();
    QCOMPARE(edit->selectedText(), QStringLiteral("2200"));
    select(QStringLiteral("as opened"));
    QVERIFY(QTest::qWaitForWindowActive(&fixture_.window()));
    Press(edit, QStringLiteral("Home"));
    Press(edit, QStringLiteral("Right"));
    Press(edit, QStringLiteral("Shift+Right"));
    for (const QString& key : keys) {
        // Each key goes to whichever widget has the focus by then: the first Tab to the field, the
        // next key to the control that the Tab reached.
        Press(QApplication::focusWidget(), key);
    }
    if (click) {
        // Just inside the field's left edge, before the first character.
        const QPoint place(3, edit->height() / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, place);
        // The expected position comes from the field itself, and the check for 0 makes sure that
        // the click really differs from the cursor's earlier place behind the second 2.
        cursor = edit->cursorPositionAt(place);
        QCOMPARE(cursor, 0);
    }
    if (about) {
        ModalScript script;
        script.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
        script.run([this] { Press(&fixture_.window(), QStringLiteral("Alt+A")); });
        QCOMPARE(script.handled(), 1);
        // The main window is made active again before the focus is checked. The selection must
        // come through that as it was: the second 2, with the cursor at 2.
        QApplication::setActiveWindow(&fixture_.window());
    }
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(edit->cursorPosition(), cursor);
}

// The generated code is included at the end because the class with Q_OBJECT is defined in this
// source file, and that code needs the full class before it.
QTEST_MAIN(TestValueInput)
#include "tst_valueinput.moc"
