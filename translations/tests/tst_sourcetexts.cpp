/*
 * Checks that a locale without a catalogue of its own leaves the program's texts as they stand in
 * the sources. A Translations object is created for a locale, the fixture then opens the windows,
 * and the helpers of WindowTexts.h read back what the windows and warning boxes say. The order
 * matters: windows take their texts when they are created, so the Translations object has to exist
 * before the fixture opens. The window texts are compared in both directions, so a missing control
 * and an unlisted one both fail.
 */
#include "Translations.h"
#include "WindowTexts.h"

#include <QLocale>

// English is the language Bandivo is written in: under the C locale, or an English one, no
// catalogue is loaded and every window shows its texts exactly as written.
class TestSourceTexts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also when a failed check left the test
    // early. It runs after englishLoadsNoCatalogue too, which opens no windows, so close() has to
    // accept a fixture that was not opened.
    void cleanup() { fixture_.close(); }

    void englishLoadsNoCatalogue_data();
    void englishLoadsNoCatalogue();
    void windowsShowTheEnglishTexts();
    void warningsShowTheEnglishTexts();

private:
    // A member rather than a local, so that cleanup() can reach the windows whichever way a test
    // ended.
    FormsFixture fixture_;
};

void TestSourceTexts::englishLoadsNoCatalogue_data()
{
    QTest::addColumn<QLocale>("locale");

    // The test runs with LC_ALL=C, so the system's locale is the C locale.
    QTest::newRow("the system's") << QLocale::system();
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates);
    // Bandivo has no Japanese: English, the program's own language, remains.
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void TestSourceTexts::englishLoadsNoCatalogue()
{
    QFETCH(QLocale, locale);

    // Created for the row's locale without opening windows: the checks below ask the object and
    // the application directly.
    const Translations translations(locale);
    QCOMPARE(translations.language(), QString());
    QVERIFY(!translations.hasQtCatalogue());
    // With no matching translator installed, translate() hands back its source text. This tests
    // what the application really uses, not just what the Translations object reports about
    // itself.
    QCOMPARE(QCoreApplication::translate("TBandivo", "Warning"), QStringLiteral("Warning"));
}

void TestSourceTexts::windowsShowTheEnglishTexts()
{
    // Declared before open(), since windows built earlier would not pass through its choice of
    // language. It stays in scope until the last text has been read.
    const Translations translations(QLocale::system());
    fixture_.open();

    // Keys follow the form that WindowTexts builds: window, control, property. A radio item is
    // named by its group and its place there, counted from 0, so ColourGroup[7] is "7 Violet". The
    // map sorts its keys, so entries may be listed in any order. The version is joined in by the
    // preprocessor and follows the build.
    const QMap<QString, QString> expected = {
        {"Bandivo/windowTitle", "Bandivo"},
        {"Bandivo/Band1/toolTip", "Band 1 - Click to change colour"},
        {"Bandivo/Band2/toolTip", "Band 2 - Click to change colour"},
        {"Bandivo/Band3/toolTip", "Band 3 - Click to change colour"},
        {"Bandivo/Band4/toolTip", "Band 4 - Click to change colour"},
        {"Bandivo/ToleranceBand/toolTip", "Tolerance Band - Click to change colour"},
        {"Bandivo/ResistorValue/text", "Resistor &Value"},
        {"Bandivo/EditValue/toolTip", "Edit resistor value"},
        {"Bandivo/Label1/text", "\u03A9"},
        {"Bandivo/ResistorTolerance/text", "Resistor Tolerance"},
        {"Bandivo/ToleranceDisplay/text", "5"},
        {"Bandivo/Percent/text", "%"},
        {"Bandivo/bAbout/text", "&About"},
        {"Bandivo/bAbout/toolTip", "Display about box"},
        {"Bandivo/bSetup/text", "&Setup"},
        {"Bandivo/bSetup/toolTip", "Setup resistor type"},
        {"Bandivo/bExit/text", "&Exit"},
        {"Bandivo/bExit/toolTip", "Close Bandivo"},
        {"AboutBox/windowTitle", "About"},
        {"AboutBox/ProductName/text", "Bandivo"},
        {"AboutBox/Label2/text", "Bandivo developers"},
        {"AboutBox/Label3/text", "Internet: bandivo@example.org"},
        {"AboutBox/Label1/text", "Version " BANDIVO_VERSION ", free software, MIT licence"},
        {"AboutBox/OKButton/text", "OK"},
        {"AboutBox/OKButton/toolTip", "Close about box"},
        {"ColourSelector/windowTitle", "Colour Selector"},
        {"ColourSelector/ColourGroup/title", "Colour"},
        {"ColourSelector/ColourGroup[0]/text", "0 Black"},
        {"ColourSelector/ColourGroup[1]/text", "1 Brown"},
        {"ColourSelector/ColourGroup[2]/text", "2 Red"},
        {"ColourSelector/ColourGroup[3]/text", "3 Orange"},
        {"ColourSelector/ColourGroup[4]/text", "4 Yellow"},
        {"ColourSelector/ColourGroup[5]/text", "5 Green"},
        {"ColourSelector/ColourGroup[6]/text", "6 Blue"},
        {"ColourSelector/ColourGroup[7]/text", "7 Violet"},
        {"ColourSelector/ColourGroup[8]/text", "8 Grey"},
        {"ColourSelector/ColourGroup[9]/text", "9 White"},
        {"ColourSelector/OKBtn/text", "OK"},
        {"ColourSelector/OKBtn/toolTip", "Accept colour change"},
        {"ColourSelector/CancelBtn/text", "Cancel"},
        {"ColourSelector/CancelBtn/toolTip", "Cancel colour change"},
        {"ToleranceSelector/windowTitle", "Tolerance Selector"},
        {"ToleranceSelector/ColourGroup/title", "Tolerance"},
        {"ToleranceSelector/ColourGroup[0]/text", "1% Brown"},
        {"ToleranceSelector/ColourGroup[1]/text", "2% Red"},
        {"ToleranceSelector/ColourGroup[2]/text", "5% Gold"},
        {"ToleranceSelector/ColourGroup[3]/text", "10% Silver"},
        {"ToleranceSelector/OKBtn/text", "OK"},
        {"ToleranceSelector/OKBtn/toolTip", "Accept tolerance change"},
        {"ToleranceSelector/CancelBtn/text", "Cancel"},
        {"ToleranceSelector/CancelBtn/toolTip", "Cancel tolerance change"},
        {"SetupBox/windowTitle", "Setup Resistor Type"},
        {"SetupBox/Types/title", "Type"},
        {"SetupBox/Types[0]/text", "4 Band"},
        {"SetupBox/Types[1]/text", "5 Band"},
        {"SetupBox/OKBtn/text", "OK"},
        {"SetupBox/OKBtn/toolTip", "Accept resistor type change"},
        {"SetupBox/CancelBtn/text", "Cancel"},
        {"SetupBox/CancelBtn/toolTip", "Cancel resistor type change"},
    };
    // WindowTexts builds the dialogs itself, so none of them has to be opened first.
    const QMap<QString, QString> shown = WindowTexts(fixture_.forms());
    for (auto text = expected.cbegin(); text != expected.cend(); ++text) {
        // The key is checked first because value() returns an empty string for an unknown key,
        // which would look like a wrong text instead of a missing control.
        QVERIFY2(shown.contains(text.key()), qPrintable(text.key()));
        QCOMPARE(shown.value(text.key()), text.value());
    }
    // Nothing shown that the list above does not know.
    QCOMPARE(shown.keys(), expected.keys());
}

void TestSourceTexts::warningsShowTheEnglishTexts()
{
    const Translations translations(QLocale::system());
    fixture_.open();

    // The limit is 6, so 7 is the smallest digit that brings up the warning. If a step of the
    // script fails, the fields of the result keep their empty defaults and the comparisons below
    // fail as well.
    const WarningShown multiplier = ChooseAndNoteWarning(fixture_, "Band3", 7);
    QCOMPARE(multiplier.text, QStringLiteral("Multiplier band cannot have a value greater than 6"));
    QCOMPARE(multiplier.title, QStringLiteral("Warning"));
    QCOMPARE(multiplier.button, QStringLiteral("OK"));
    QCOMPARE(multiplier.icon, QMessageBox::Warning);
    // Digit 0 clicks the first radio item, "0 Black". The same windows are used again, so the
    // first warning must have been closed by now.
    const WarningShown firstBand = ChooseAndNoteWarning(fixture_, "Band1", 0);
    QCOMPARE(firstBand.text, QStringLiteral("First band cannot have a value of 0"));
    QCOMPARE(firstBand.title, QStringLiteral("Warning"));
    QCOMPARE(firstBand.button, QStringLiteral("OK"));
}

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object to be compiled.
QTEST_MAIN(TestSourceTexts)
#include "tst_sourcetexts.moc"
