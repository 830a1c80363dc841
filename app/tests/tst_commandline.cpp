/*
 * Runs the built program as a child process, once for each table row, and compares its output, its
 * error text and its exit code with what the row expects. Qt Test calls the slot with the suffix
 * _data first, then the slot of the same name once for each row it added. Both test bodies hand
 * their row's arguments and locale to RunProgram, which builds a fresh environment and returns a
 * fresh Run, so rows share no state. One test compares both streams whole; the other looks in the
 * help for fragments that must or must not be there.
 */
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The command line as a user at a terminal meets it: what the program prints, where, and its
// exit code. The program runs with no display at all, so anything that tried to open the window
// would fail; help, the version and mistakes must be answered before that.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersOnTheTerminal_data();
    void answersOnTheTerminal();
    void helpListsTheOptions_data();
    void helpListsTheOptions();
};

namespace {

struct Run {
    // -1 stands for a run that crashed, never started or did not end in time. Rows expect 0 or 1,
    // so such a run cannot pass.
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with its arguments, and the locale given by the environment's LANG, or by the
// assignments (such as "LANGUAGE=de") that follow it.
Run RunProgram(const QStringList& arguments, const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE can each outrank LANG, so a value left from the tester's
    // session would override the row's locale. A QT_QPA_PLATFORM from the session, such as
    // offscreen, would let a window open unnoticed.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // "de_DE.UTF-8 LC_MESSAGES=C" gives "de_DE.UTF-8" for LANG and one assignment,
    // "LC_MESSAGES=C". A locale with no blank gives a list of one, and the loop below adds
    // nothing.
    const QStringList assignments = locale.split(u' ');
    environment.insert(QStringLiteral("LANG"), assignments.first());
    // This must follow the removal above, which would otherwise drop the row's own LC_MESSAGES or
    // LANGUAGE.
    for (const QString& assignment : assignments.mid(1)) {
        // The name is what stands before the first equals sign and the value is all that follows
        // it: "LANGUAGE=fr:de" sets LANGUAGE to "fr:de".
        environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BANDIVO_EXECUTABLE), arguments);
    Run run;
    // False after ten seconds, and also when the program could not be started. The second wait
    // lets the killed process end before its QProcess is destroyed, and whatever it had printed is
    // dropped.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // The bytes are read as UTF-8 whatever the row's locale, so the program must write UTF-8 even
    // under "C". Line ends are not converted either: the rows expect a bare "\n".
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

void TestCommandLine::answersOnTheTerminal_data()
{
    // Each row must stream its values in the order of these columns and with their types, and
    // QFETCH finds them by these names. A plain literal such as "C" is stored as a QString.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The macro must be a string literal, since it is joined to its neighbours at compile time.
    // The German row expects this same text, so the version line is not translated.
    const QString version = QStringLiteral("Bandivo " BANDIVO_VERSION "\n");
    // The program names itself as it was started: "bandivo", or "bandivo.exe" on Windows.
    const QString program = QFileInfo(QStringLiteral(BANDIVO_EXECUTABLE)).fileName();
    const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n").arg(program);
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "C" << 0 << version
                               << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << "C" << 0 << version << QString();
    // Covers both ways to give a value, as the next argument and after an equals sign; neither may
    // be taken for a stray argument.
    QTest::newRow("--version after Qt's options")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style=Fusion"), QStringLiteral("--version")}
        << "C" << 0 << version << QString();
    QTest::newRow("--version, German")
        << QStringList{QStringLiteral("--version")} << "de_DE.UTF-8" << 0 << version << QString();
    // The message names the option without its dashes, goes to the error stream and leaves the
    // output empty.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << "C" << 1 << QString()
        << program + QStringLiteral(": Unknown option 'bogus'.\n") + tryHelp;
    // A single dash may begin an option of Qt's platform, which only Qt can judge once it runs;
    // with two, an option is Bandivo's, and one it does not know is a mistake.
    QTest::newRow("--version beside options of Qt's X11 platform")
        << QStringList{QStringLiteral("-icon"),    QStringLiteral("foo.png"),
                       QStringLiteral("-nograb"),  QStringLiteral("-dograb"),
                       QStringLiteral("-visual"),  QStringLiteral("33"),
                       QStringLiteral("--version")}
        << "C" << 0 << version << QString();
    // The mistake wins although --version comes first: no version is printed and the exit code is
    // 1.
    QTest::newRow("unknown option beside --version")
        << QStringList{QStringLiteral("--version"), QStringLiteral("--x")} << "C" << 1 << QString()
        << program + QStringLiteral(": Unknown option 'x'.\n") + tryHelp;
    // Fusion is consumed as the value of -style, so 47K is the first argument left over, and it is
    // the one reported.
    QTest::newRow("argument beside an option of Qt's, before --version")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("47K"),
                       QStringLiteral("--version")}
        << "C" << 1 << QString()
        << program + QStringLiteral(": Unexpected argument '47K'.\n") + tryHelp;
    QTest::newRow("argument") << QStringList{QStringLiteral("47K")} << "C" << 1 << QString()
                              << program + QStringLiteral(": Unexpected argument '47K'.\n") +
                                     tryHelp;
    // Read and answered whole, whatever the system's code page.
    QTest::newRow("argument beyond ASCII")
        << QStringList{QStringLiteral("47\u00A0k\u03A9")} << "C" << 1 << QString()
        << program + QStringLiteral(": Unexpected argument '47\u00A0k\u03A9'.\n") + tryHelp;
    // Here the option is named with its dash, unlike in the message for an unknown option.
    QTest::newRow("Qt's option without its value")
        << QStringList{QStringLiteral("-platform")} << "C" << 1 << QString()
        << program + QStringLiteral(": Missing value after '-platform'.\n") + tryHelp;
    // One call of arg fills both places marked %1, the start of the message and the quoted
    // command.
    QTest::newRow("unknown option, German")
        << QStringList{QStringLiteral("--bogus")} << "de_DE.UTF-8" << 1 << QString()
        << QStringLiteral("%1: Unbekannte Option 'bogus'.\n"
                          "\u201E%1 --help\u201C zeigt weitere Informationen.\n")
               .arg(program);
    // gettext's variables; Windows has one display language instead, and there Qt takes the
    // locale of the other rows from LANG.
#if !defined(Q_OS_WIN)
    // As with gettext, LANGUAGE counts only when the locale is not C.
    QTest::newRow("unknown option, C locale with LANGUAGE=de")
        << QStringList{QStringLiteral("--bogus")} << "C LANGUAGE=de" << 1 << QString()
        << program + QStringLiteral(": Unknown option 'bogus'.\n") + tryHelp;
    // LC_MESSAGES outranks LANG for messages, so the answer is English although LANG is German.
    QTest::newRow("unknown option, German LANG with LC_MESSAGES=C")
        << QStringList{QStringLiteral("--bogus")} << "de_DE.UTF-8 LC_MESSAGES=C" << 1 << QString()
        << program + QStringLiteral(": Unknown option 'bogus'.\n") + tryHelp;
    // The list is tried from its start, so French is used before German, and both come before the
    // English of LANG.
    QTest::newRow("unknown option, LANGUAGE=fr:de before an English LANG")
        << QStringList{QStringLiteral("--bogus")} << "en_GB.UTF-8 LANGUAGE=fr:de" << 1 << QString()
        << QStringLiteral("%1: Option inconnue \"bogus\".\n"
                          "Essayez \u00AB\u00A0%1 --help\u00A0\u00BB pour plus "
                          "d\u2019informations.\n")
               .arg(program);
#endif
#if defined(Q_OS_WIN)
    // The X11 platform's options, with one dash or two, are no option on Windows, where Qt
    // starts on a platform of its own.
    for (const char* option : {"--display", "-display", "-name", "-geometry", "-title"}) {
        // Both "--display" and "-display" become "display", the form the message uses; the row's
        // title keeps the dashes, so the two rows stay apart.
        const QString name = QString::fromLatin1(option).remove(QLatin1Char('-'));
        QTest::addRow("X11's %s on Windows", option)
            << QStringList{QString::fromLatin1(option), QStringLiteral("foo")} << "C" << 1
            << QString()
            << program + QStringLiteral(": Unknown option '%1'.\n").arg(name) + tryHelp;
    }
#endif
    QTest::newRow("unknown option, French")
        << QStringList{QStringLiteral("--bogus")} << "fr_FR.UTF-8" << 1 << QString()
        << QStringLiteral("%1: Option inconnue \"bogus\".\n"
                          "Essayez \u00AB\u00A0%1 --help\u00A0\u00BB pour plus "
                          "d\u2019informations.\n")
               .arg(program);
    QTest::newRow("argument, Spanish")
        << QStringList{QStringLiteral("47K")} << "es_ES.UTF-8" << 1 << QString()
        << QStringLiteral("%1: Argumento inesperado \u00AB47K\u00BB.\n"
                          "Pruebe \u00AB%1 --help\u00BB para m\u00E1s informaci\u00F3n.\n")
               .arg(program);
}

void TestCommandLine::answersOnTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = RunProgram(arguments, locale);
    // QCOMPARE leaves the test at the first difference, so the error text comes first: it tells
    // more about a failure than the exit code does.
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCommandLine::helpListsTheOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("absent");

    // Used in both directions: plain help must leave these out, and --help-all must show them.
    const QStringList qtOptions = {QStringLiteral("--platform <name>"),
                                   QStringLiteral("--style <style>"),
                                   QStringLiteral("--qwindowgeometry <geometry>")};
    QTest::newRow("--help") << "--help"
                            << "C"
                            << QStringList{QStringLiteral("Usage: "),
                                           QStringLiteral("Translates between resistor colour "
                                                          "bands and values."),
                                           QStringLiteral("-h, --help"),
                                           QStringLiteral("--help-all"),
                                           QStringLiteral("-v, --version")}
                            << qtOptions;
    QTest::newRow("-h") << "-h"
                        << "C" << QStringList{QStringLiteral("-v, --version")} << qtOptions;
    QTest::newRow("--help-all") << "--help-all"
                                << "C" << qtOptions + QStringList{QStringLiteral("-v, --version")}
                                << QStringList();
    // Qt's catalogue gives the parser's own words, Bandivo's the descriptions.
    QTest::newRow("--help, German")
        << "--help"
        << "de_DE.UTF-8"
        << QStringList{QStringLiteral("Aufruf: "),
                       QStringLiteral("[Optionen]"),
                       QStringLiteral("Optionen:"),
                       QStringLiteral("Zeigt diese Hilfe an."),
                       QStringLiteral("Zeigt Versionsinformation an."),
                       QStringLiteral("\u00DCbersetzt zwischen den Farbringen")}
        << QStringList{QStringLiteral("Usage: "), QStringLiteral("Displays")};
    // The absent fragments catch a partial translation: a heading or a description still in
    // English fails the row even when the French lines are there.
    QTest::newRow("--help, French")
        << "--help"
        << "fr_FR.UTF-8"
        << QStringList{QStringLiteral("Utilisation : "), QStringLiteral("Affiche cette aide."),
                       QStringLiteral("Afficher les informations de version.")}
        << QStringList{QStringLiteral("Usage: "), QStringLiteral("Displays")};
#if defined(Q_OS_WIN)
    // As Windows programs are asked for help, and only the options of Qt's Windows platform.
    for (const char* option : {"/?", "-?"}) {
        QTest::addRow("%s on Windows", option)
            << option << "C"
            << QStringList{QStringLiteral("Usage: "), QStringLiteral("-?, -h, --help")}
            << qtOptions;
    }
    // The fragments are matched anywhere in the text, so the blank after "--name" keeps a longer
    // option that begins the same way from matching.
    QTest::newRow("--help-all on Windows")
        << "--help-all"
        << "C" << qtOptions
        << QStringList{QStringLiteral("--display"), QStringLiteral("--name "),
                       QStringLiteral("--geometry"), QStringLiteral("--title")};
#endif
    // The placeholder for the value is translated too: "<nombre>" where the English help has
    // "<name>".
    QTest::newRow("--help-all, Spanish")
        << "--help-all"
        << "es_ES.UTF-8"
        << QStringList{QStringLiteral("Uso: "), QStringLiteral("Opciones:"),
                       QStringLiteral("Muestra esta ayuda."), QStringLiteral("--platform <nombre>")}
        << QStringList{QStringLiteral("Usage: "), QStringLiteral("Displays"),
                       QStringLiteral("Uses ")};
}

void TestCommandLine::helpListsTheOptions()
{
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    const Run run = RunProgram({option}, language);
    // Help that was asked for belongs on the output stream; even a stray warning on the error
    // stream fails the row.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Each fragment may stand anywhere, so neither the order nor the layout of the help is
    // checked. On failure the whole help is printed beside the missing text.
    for (const QString& line : lines) {
        QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" in:\n") + run.out));
    }
    // An empty list, as in the --help-all row, checks nothing here.
    for (const QString& text : absent) {
        QVERIFY2(!run.out.contains(text), qPrintable(text + QStringLiteral(" in:\n") + run.out));
    }
}

// Supplies a main with a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
