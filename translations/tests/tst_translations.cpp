/*
 * Runs the German, French and Spanish catalogues through the files themselves and through the real
 * windows. One test updates a copy of a catalogue with lupdate and reads it back for gaps; the
 * others install a Translations object, open the fixture and compare what the widgets show, how
 * captions fit, which access keys they use and what a screen reader is told. The shared table in
 * languages() feeds most of the tests with a language code and the captions expected for it.
 * Translations has to come before the windows in each test, and cleanup() closes them so that the
 * next row starts with windows of its own.
 */
#include "CaptionFit.h"
#include "Translations.h"
#include "WindowTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// The catalogues of every language Bandivo speaks, in the real windows.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Each test installs its language first, since the windows take their texts when created.
    void cleanup();

    // Qt Test fills a test's table from the slot of the same name ending in _data. These four
    // forward to languages(), so a language added there is covered by all four tests at once.
    void everySourceTextHasAFinishedTranslation_data() { languages(); }
    void everySourceTextHasAFinishedTranslation();
    void windowsAndWarningsSpeakTheLanguage_data() { languages(); }
    void windowsAndWarningsSpeakTheLanguage();
    void everyCaptionFitsItsControl_data() { languages(); }
    void everyCaptionFitsItsControl();
    void accessKeysStayDistinct_data() { languages(); }
    void accessKeysStayDistinct();
    void regionalLocalesUseTheirLanguage_data();
    void regionalLocalesUseTheirLanguage();
    void shortCaptionsAreSpokenInFull_data();
    void shortCaptionsAreSpokenInFull();

private:
    // Static and not a slot, so Qt Test does not take it for a test of its own.
    static void languages();

    FormsFixture fixture_;
};

namespace {

// What a few of the windows' captions read in one language.
struct Expected {
    // languages() fills this struct by position. Nearly all members are strings, so the compiler
    // would not notice two that were swapped: keep the order here and there the same.
    QString mainTitle;
    QString colourTitle;
    QString toleranceTitle;
    QString setupTitle;
    QString aboutTitle;
    QString colourGroup;
    QString typeGroup;
    // Captions of buttons and labels are held with their access key marker, as text() returns it:
    // "&Beenden", not "Beenden".
    QString exitButton;
    QString valueLabel;
    QString multiplierWarning;
    QString firstBandWarning;
    QString warningTitle;
    // From Qt's own catalogue.
    QString warningButton;
    // The English texts that read the same in this language.
    QSet<QString> unchanged;
};

} // namespace

// Lets Expected travel as a test data column, since addColumn and QFETCH work through the
// meta-type system. The macro has to stand at global scope, which is why the unnamed namespace is
// closed before it and opened again after it.
Q_DECLARE_METATYPE(Expected)

namespace {

// Neither a text for translation nor one that a language changes: the ohm sign and the figure.
const QSet<QString> Untranslated = {QStringLiteral("\u03A9"), QStringLiteral("5")};

// One message of a catalogue file, together with the context it was found in.
struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    // The type attribute of the translation element, such as "unfinished" or "vanished"; empty for
    // a finished translation.
    QString type;
};

// Walks the XML as a flat run of start elements instead of following its nesting. A file that
// cannot be opened gives an empty list, and broken XML ends the list early, so the caller has to
// check that enough entries came back.
QList<CatalogueEntry> ReadCatalogue(const QString& path)
{
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        // False here means an end element as well as the end of the document, so it must not end
        // the loop; atEnd() decides that, and it is also true after a reading error.
        if (!xml.readNextStartElement()) {
            continue;
        }
        // A context names itself once, before its messages, so the name is kept for all messages
        // up to the next context.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from empty fields, so that nothing of the previous message can carry over
            // into this one.
            entry = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Attributes must be taken before readElementText(), which moves the reader on to the
            // end element, where they are gone.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            // The translation follows the source within a message, so the entry is complete at
            // this point.
            entries.append(entry);
        }
    }
    return entries;
}

// The access key letters and the placeholders of a text, which a translation must keep.
QString AccessKeys(const QString& text)
{
    // Counts each & that has no other & beside it, since a doubled one stands for a plain
    // ampersand: "&Exit" gives 1, "A && B" gives 0. The count is compared, not the letter, because
    // a translation may choose another key: "&Beenden" also gives 1.
    static const QRegularExpression AccessKeyMarker(QStringLiteral("(?<!&)&(?!&)"));
    return QString::number(text.count(AccessKeyMarker));
}

QStringList Placeholders(const QString& text)
{
    // A percent sign directly followed by one digit. "%1 of %2" gives two matches, while "5% Gold"
    // gives none because a space follows the sign.
    static const QRegularExpression Placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (auto match = Placeholder.globalMatch(text); match.hasNext();) {
        found.append(match.next().captured());
    }
    // Sorted because a translation may need its placeholders in another order. Repeated ones stay
    // in the list, so "%1 %1" does not match "%1".
    found.sort();
    return found;
}

} // namespace

// One row for each catalogue. The code is used in three ways: in the file name, as in
// bandivo_de.ts, to make the QLocale, and as the value that Translations::language() must return.
void TestTranslations::languages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("German") << "de"
                            << Expected{
                                   QStringLiteral("Bandivo"),
                                   QStringLiteral("Farbauswahl"),
                                   QStringLiteral("Toleranzauswahl"),
                                   QStringLiteral("Widerstandstyp"),
                                   QStringLiteral("Info"),
                                   QStringLiteral("Farbe"),
                                   QStringLiteral("Typ"),
                                   QStringLiteral("&Beenden"),
                                   QStringLiteral("&Widerstand"),
                                   QStringLiteral("Der Multiplikatorring darf keinen Wert "
                                                  "\u00FCber 6 haben"),
                                   QStringLiteral("Der erste Ring darf nicht den Wert 0 haben"),
                                   QStringLiteral("Warnung"),
                                   QStringLiteral("OK"),
                                   {QStringLiteral("Bandivo"), QStringLiteral("OK"),
                                    QStringLiteral("%"), QStringLiteral("3 Orange"),
                                    QStringLiteral("Internet: bandivo@example.org")}};
    // The contact line is not among the unchanged texts here, unlike in the German and Spanish
    // rows, so the French window has to show a different one.
    QTest::newRow("French") << "fr"
                            << Expected{
                                   QStringLiteral("Bandivo"),
                                   QStringLiteral("Choix de la couleur"),
                                   QStringLiteral("Choix de la tol\u00E9rance"),
                                   QStringLiteral("Type de r\u00E9sistance"),
                                   QStringLiteral("\u00C0 propos"),
                                   QStringLiteral("Couleur"),
                                   QStringLiteral("Type"),
                                   QStringLiteral("&Quitter"),
                                   QStringLiteral("&Valeur"),
                                   QStringLiteral("La bande multiplicatrice ne peut pas avoir "
                                                  "une valeur sup\u00E9rieure \u00E0 6"),
                                   QStringLiteral("La premi\u00E8re bande ne peut pas avoir la "
                                                  "valeur 0"),
                                   QStringLiteral("Avertissement"),
                                   QStringLiteral("OK"),
                                   {QStringLiteral("Bandivo"), QStringLiteral("OK"),
                                    QStringLiteral("%"), QStringLiteral("3 Orange"),
                                    QStringLiteral("7 Violet"), QStringLiteral("Type")}};
    // Qt's Spanish catalogue turns the warning's button into "Aceptar", and "OK" is missing from
    // the unchanged texts, so no OK button of the program may keep its English caption either.
    QTest::newRow("Spanish") << "es"
                             << Expected{QStringLiteral("Bandivo"),
                                         QStringLiteral("Selector de color"),
                                         QStringLiteral("Selector de tolerancia"),
                                         QStringLiteral("Tipo de resistencia"),
                                         QStringLiteral("Acerca de"),
                                         QStringLiteral("Color"),
                                         QStringLiteral("Tipo"),
                                         QStringLiteral("&Salir"),
                                         QStringLiteral("&Valor"),
                                         QStringLiteral("La banda multiplicadora no puede tener "
                                                        "un valor mayor que 6"),
                                         QStringLiteral("La primera banda no puede tener el "
                                                        "valor 0"),
                                         QStringLiteral("Advertencia"),
                                         QStringLiteral("Aceptar"),
                                         {QStringLiteral("Bandivo"), QStringLiteral("%"),
                                          QStringLiteral("Internet: bandivo@example.org")}};
}

void TestTranslations::cleanup()
{
    // Also reached when a check fails halfway, so windows in one language do not stay open into
    // the next row.
    fixture_.close();
}

void TestTranslations::everySourceTextHasAFinishedTranslation()
{
    QFETCH(QString, language);
    // The path is fixed when the test is compiled. QSKIP leaves the function, so nothing below
    // runs without the tool.
    if (QStringLiteral(BANDIVO_LUPDATE).isEmpty()) {
        QSKIP("lupdate runs where the program is built: the build for that system checks this");
    }

    // lupdate, run over today's sources into a copy of the catalogue, marks every text new to
    // the sources unfinished and every text gone from them vanished.
    QTemporaryDir work;
    // lupdate rewrites the file it is given, so it works in a temporary directory, removed when
    // this object goes out of scope, and the catalogue in the source tree stays as it is.
    QVERIFY(work.isValid());
    const QString catalogue = QStringLiteral("bandivo_%1.ts").arg(language);
    const QString copy = work.filePath(catalogue);
    QVERIFY(QFile::copy(QStringLiteral(BANDIVO_CATALOGUES "/") + catalogue, copy));
    // QFile::copy takes the permissions along, so a copy from a read-only source tree would be
    // read-only too and lupdate could not write its result.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess lupdate;
    // The argument starting with @ names a file that lists the sources, which keeps the command
    // line short.
    lupdate.start(QStringLiteral(BANDIVO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@" BANDIVO_TRANSLATED_SOURCES), QStringLiteral("-ts"), copy});
    // Also false if lupdate could not be started. The exit code below means something only once
    // the process has finished, so this check comes first.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    const QList<CatalogueEntry> entries = ReadCatalogue(copy);
    // Guards the loop below: with an empty or cut-off list it would find no faults and the test
    // would pass without having checked the catalogue.
    QVERIFY(entries.size() > 50);
    // Faults are collected and reported together, so that one run names every text that needs work
    // instead of stopping at the first.
    QStringList faults;
    for (const CatalogueEntry& entry : entries) {
        const QString where = entry.context + QStringLiteral(": \"") + entry.source + u'"';
        // Order matters in this chain. An unfinished entry without text gets its own message; one
        // that already has a text, as well as a vanished one, falls through to the next branch and
        // is reported by its type. The later comparisons therefore see finished entries only.
        if (entry.type == QLatin1String("unfinished") && entry.translation.isEmpty()) {
            faults.append(where + QStringLiteral(" has no translation"));
        } else if (!entry.type.isEmpty()) {
            faults.append(where + QStringLiteral(" is ") + entry.type);
        } else if (entry.translation.trimmed().isEmpty()) {
            // A finished entry may still hold nothing but spaces, which would show as a blank
            // caption.
            faults.append(where + QStringLiteral(" has an empty translation"));
        } else if (AccessKeys(entry.translation) != AccessKeys(entry.source)) {
            faults.append(where + QStringLiteral(" loses or adds an access key"));
        } else if (Placeholders(entry.translation) != Placeholders(entry.source)) {
            faults.append(where + QStringLiteral(" loses or adds a placeholder"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::windowsAndWarningsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Expected, expected);

    QMap<QString, QString> english;
    {
        // Read before any Translations object exists in this test, so these are the source texts.
        // The block ends the life of these forms before the translated windows are opened; the
        // texts live on in the map.
        Forms untranslated;
        english = WindowTexts(untranslated);
    }
    // The braces are needed: with round brackets the line would declare a function that takes a
    // QLocale named language, not an object.
    const Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    QVERIFY2(translations.hasQtCatalogue(), "Qt's own catalogue is installed");
    fixture_.open();
    Forms& forms = fixture_.forms();
    // The titles are checked before WindowTexts is called, so the dialogs have to be built here.
    // WindowTexts calls BuildDialogs again later, which therefore must work on dialogs that are
    // already built.
    BuildDialogs(forms);

    QCOMPARE(forms.Bandivo.windowTitle(), expected.mainTitle);
    QCOMPARE(forms.ColourSelector.windowTitle(), expected.colourTitle);
    QCOMPARE(forms.ToleranceSelector.windowTitle(), expected.toleranceTitle);
    QCOMPARE(forms.SetupBox.windowTitle(), expected.setupTitle);
    QCOMPARE(forms.AboutBox.windowTitle(), expected.aboutTitle);
    QCOMPARE(forms.ColourSelector.findChild<QGroupBox*>()->title(), expected.colourGroup);
    QCOMPARE(forms.SetupBox.findChild<QGroupBox*>()->title(), expected.typeGroup);
    QCOMPARE(fixture_.control<QPushButton>("bExit")->text(), expected.exitButton);
    QCOMPARE(fixture_.control<QLabel>("ResistorValue")->text(), expected.valueLabel);

    // Every other text a user meets differs from the English, unless it reads the same.
    const QMap<QString, QString> texts = WindowTexts(forms);
    // Equal keys come first: otherwise english.value() below could return an empty string for an
    // unknown key, and an untranslated text would pass as different.
    QCOMPARE(texts.keys(), english.keys());
    QStringList stillEnglish;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const QString& source = english.value(text.key());
        // Exceptions are matched by the English text, not by the key, so one "OK" in the set
        // covers the OK button of each window. "Type" is excepted for French but not for German,
        // where it has to read "Typ".
        if (text.value() == source && !expected.unchanged.contains(source) &&
            !Untranslated.contains(source)) {
            stillEnglish.append(text.key() + QStringLiteral(": ") + source);
        }
    }
    QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(u'\n')));

    // The multiplier band of four bands is Band3; the first band is Band1.
    const WarningShown multiplier = ChooseAndNoteWarning(fixture_, "Band3", 7);
    QCOMPARE(multiplier.text, expected.multiplierWarning);
    QCOMPARE(multiplier.title, expected.warningTitle);
    QCOMPARE(multiplier.button, expected.warningButton);
    QCOMPARE(multiplier.icon, QMessageBox::Warning);
    const WarningShown firstBand = ChooseAndNoteWarning(fixture_, "Band1", 0);
    QCOMPARE(firstBand.text, expected.firstBandWarning);
    QCOMPARE(firstBand.title, expected.warningTitle);
    // Refused digits must leave the value alone. 2200 is 22 times 100; a 7 accepted in Band3 would
    // have made it 22 times 10 to the power of 7.
    QCOMPARE(fixture_.edit()->text(), QStringLiteral("2200"));
}

void TestTranslations::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);

    const Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    fixture_.open();
    Forms& forms = fixture_.forms();
    // Collects the measurements of all five windows and is judged after the loop, so a failure
    // lists each caption that does not fit.
    CaptionFitReport report;
    for (QWidget* window : QList<QWidget*>{&forms.Bandivo, &forms.AboutBox, &forms.ColourSelector,
                                           &forms.ToleranceSelector, &forms.SetupBox}) {
        // Shown without a modal loop, so that the layouts are applied as when it is opened.
        window->show();
        // Sizes are final only after the window has been shown and laid out, so measuring has to
        // wait for this.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<CaptionFit> fits = CaptionFits(*window);
        report.add(window->objectName(), fits);
        // A help for tuning captions: the variable only has to be set, whatever its value, to
        // print every measurement.
        if (qEnvironmentVariableIsSet("BANDIVO_PRINT_FITS")) {
            for (const CaptionFit& fit : fits) {
                qInfo().noquote() << language << window->objectName() << fit.described();
            }
        }
    }
    // Text and control sizes depend on the widget style, so the log names it. This is printed
    // before the check, so it appears for a failing row as well.
    qInfo().noquote() << QStringLiteral("%1 in %2: tightest caption %3")
                             .arg(language, QApplication::style()->name(), report.tightest());
    QVERIFY2(report.faults().isEmpty(), qPrintable(report.faults().join(u'\n')));
}

void TestTranslations::accessKeysStayDistinct()
{
    QFETCH(QString, language);

    const Translations translations{QLocale(language)};
    fixture_.open();
    QMap<QChar, QString> keys;
    // Unlike WindowTexts, this does not filter by window(): it takes every widget below the main
    // window, which would include those of child dialogs once they exist.
    for (const QWidget* control : fixture_.window().findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        }
        const qsizetype marker = text.indexOf(u'&');
        // Widgets that are neither label nor button leave the text empty, so no marker is found
        // and they are passed over. A marker at the very end has no letter after it and is passed
        // over too.
        if (marker < 0 || marker + 1 >= text.size()) {
            continue;
        }
        // Lower case, because Alt with a letter is the same key in either case: "&Beenden" is
        // stored under b.
        const QChar key = text.at(marker + 1).toLower();
        QVERIFY2(
            !keys.contains(key),
            qPrintable(QStringLiteral("%1 and %2 share Alt+%3").arg(keys.value(key), text, key)));
        keys.insert(key, text);
    }
    // The English window has four access keys: Value, About, Setup and Exit. A translation that
    // dropped one would raise no clash above, so the number is checked too.
    QCOMPARE(keys.size(), 4);
}

void TestTranslations::regionalLocalesUseTheirLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");

    // Each row pairs a language with a territory that has no catalogue named for it in
    // languages(); the second column is the plain language code expected in return.
    QTest::newRow("Austria") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("Switzerland") << QLocale(QLocale::German, QLocale::Switzerland) << "de";
    QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    QTest::newRow("Belgium") << QLocale(QLocale::French, QLocale::Belgium) << "fr";
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
    QTest::newRow("Argentina") << QLocale(QLocale::Spanish, QLocale::Argentina) << "es";
}

void TestTranslations::regionalLocalesUseTheirLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);

    const Translations translations(locale);
    // The territory is dropped from the answer: German for Austria has to report "de", not
    // "de_AT".
    QCOMPARE(translations.language(), language);
    QVERIFY(translations.hasQtCatalogue());
    // The word for a warning differs from the English in all three languages, so an unchanged text
    // would mean that the program's own catalogue was not installed.
    QVERIFY(QCoreApplication::translate("TBandivo", "Warning") != QStringLiteral("Warning"));
}

void TestTranslations::shortCaptionsAreSpokenInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");

    // The control column holds the window's object name, a slash and the control's object name;
    // the test splits it there.
    QTest::newRow("German Cancel") << "de"
                                   << "ColourSelector/CancelBtn"
                                   << "Abbruch"
                                   << "Abbrechen";
    // The caption carries the access key marker, the spoken name must not.
    QTest::newRow("German value caption") << "de"
                                          << "Bandivo/ResistorValue"
                                          << "&Widerstand"
                                          << "Widerstandswert";
    QTest::newRow("German tolerance caption") << "de"
                                              << "Bandivo/ResistorTolerance"
                                              << "Toleranz"
                                              << "Widerstandstoleranz";
    QTest::newRow("French value caption") << "fr"
                                          << "Bandivo/ResistorValue"
                                          << "&Valeur"
                                          << "Valeur de la résistance";
    QTest::newRow("French tolerance caption") << "fr"
                                              << "Bandivo/ResistorTolerance"
                                              << "Tolérance"
                                              << "Tolérance de la résistance";
    QTest::newRow("Spanish value caption") << "es"
                                           << "Bandivo/ResistorValue"
                                           << "&Valor"
                                           << "Valor de la resistencia";
    QTest::newRow("Spanish tolerance caption") << "es"
                                               << "Bandivo/ResistorTolerance"
                                               << "Tolerancia"
                                               << "Tolerancia de la resistencia";
    // Here the caption is already the full word, so caption and spoken name are the same.
    QTest::newRow("Spanish Cancel") << "es"
                                    << "SetupBox/CancelBtn"
                                    << "Cancelar"
                                    << "Cancelar";
}

// A screen reader reads the full word where a caption is shortened to fit; the caption stays.
void TestTranslations::shortCaptionsAreSpokenInFull()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, spoken);

    const Translations translations{QLocale(language)};
    fixture_.open();
    // Some rows name a control inside a dialog, which has to be built before it can be looked up.
    BuildDialogs(fixture_.forms());
    const QString window = control.section(u'/', 0, 0);
    // findChild looks at descendants and never at the object itself, so the main window needs a
    // case of its own. The cast gives both branches the same pointer type.
    auto* top = window == fixture_.window().objectName()
                    ? static_cast<QWidget*>(&fixture_.window())
                    : fixture_.window().findChild<QWidget*>(window);
    QVERIFY(top != nullptr);
    auto* widget = top->findChild<QWidget*>(control.section(u'/', 1));
    QVERIFY(widget != nullptr);
    // Rows may name labels and buttons only, since any other kind of widget would give a null
    // pointer in the last branch.
    const QString shown = qobject_cast<QLabel*>(widget) != nullptr
                              ? qobject_cast<QLabel*>(widget)->text()
                              : qobject_cast<QAbstractButton*>(widget)->text();
    QCOMPARE(shown, caption);
    // Asks the accessibility interface, as a screen reader does, instead of the accessibleName
    // property, which is empty when a control takes its spoken name from its caption.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), spoken);
}

// In a program linked with Qt Widgets this macro creates a QApplication before the tests run,
// which the windows need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
