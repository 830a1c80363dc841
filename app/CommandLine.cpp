#include "CommandLine.h"

#include "Terminal.h"
#include "Translations.h"

#include <array>
#include <cstdlib>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// The options that QGuiApplication and QApplication take from the command line themselves.
// They must be known here so that they are not refused, and so that a value such as the
// "offscreen" of "-platform offscreen" is not read as an argument.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a switch
    const char* description;
};

constexpr std::array<QtOption, 16> QtOptions = {{
    {"platform", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Uses the named platform plugin.")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "path"),
     QT_TRANSLATE_NOOP("CommandLine", "Looks for platform plugins in the folder.")},
    {"platformtheme", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Uses the named platform theme.")},
    {"plugin", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Loads the named input plugin.")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Uses the named X display.")},
    {"name", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the X resource name.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the window's position, such as +100+50.")},
    {"geometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowgeometry.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the window's title.")},
    {"title", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowtitle.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("CommandLine", "file"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the window's icon.")},
    {"style", QT_TRANSLATE_NOOP("CommandLine", "style"),
     QT_TRANSLATE_NOOP("CommandLine", "Uses the named widget style.")},
    {"stylesheet", QT_TRANSLATE_NOOP("CommandLine", "file"),
     QT_TRANSLATE_NOOP("CommandLine", "Applies the style sheet.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out right to left.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Reports at exit how many widgets were left.")},
    {"session", QT_TRANSLATE_NOOP("CommandLine", "id"),
     QT_TRANSLATE_NOOP("CommandLine", "Restores the desktop session.")},
}};

// The parser and the options the program answers itself; the texts are translated when it is
// built, so build it after the catalogues are installed.
class Parser {
public:
    explicit Parser(bool showQtOptions)
        : help_({QStringLiteral("h"), QStringLiteral("help")},
                CommandLine::tr("Displays this help."))
        , helpAll_(QStringLiteral("help-all"),
                   CommandLine::tr("Displays this help with Qt's own options."))
    {
        parser_.setApplicationDescription(
            CommandLine::tr("Translates between resistor colour bands and values."));
        // Qt's own options start with a single dash.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addOption(help_);
        parser_.addOption(helpAll_);
        parser_.addVersionOption();
        for (const QtOption& qt : QtOptions) {
            QCommandLineOption option(
                QString::fromLatin1(qt.name),
                QCoreApplication::translate("CommandLine", qt.description),
                qt.valueName == nullptr ? QString()
                                        : QCoreApplication::translate("CommandLine", qt.valueName));
            if (!showQtOptions) {
                option.setFlags(QCommandLineOption::HiddenFromHelp);
            }
            parser_.addOption(option);
        }
    }

    // Parses the arguments; false when they hold a mistake.
    bool parse(const QStringList& arguments)
    {
        if (!parser_.parse(arguments)) {
            error_ = parser_.errorText();
            return false;
        }
        if (const QStringList extra = parser_.positionalArguments(); !extra.isEmpty()) {
            error_ = CommandLine::tr("Unexpected argument '%1'.").arg(extra.first());
            return false;
        }
        return true;
    }

    [[nodiscard]] bool wantsAnswer() const
    {
        return parser_.isSet(help_) || parser_.isSet(helpAll_) ||
               parser_.isSet(QStringLiteral("version"));
    }
    [[nodiscard]] bool wantsHelpAll() const { return parser_.isSet(helpAll_); }
    [[nodiscard]] bool wantsVersionOnly() const
    {
        return !parser_.isSet(help_) && !parser_.isSet(helpAll_);
    }
    [[nodiscard]] QString helpText() const { return parser_.helpText(); }
    [[nodiscard]] QString error() const { return error_; }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption helpAll_;
    QString error_;
};

} // namespace

std::optional<int> CommandLine::answerOnTerminal(int argc, char** argv)
{
    // Started from the desktop, the program gets no arguments: nothing to parse.
    if (argc <= 1) {
        return std::nullopt;
    }
    const QStringList arguments = Terminal::arguments(argc, argv);
    bool helpAll = false;
    {
        Parser untranslated(false);
        const bool valid = untranslated.parse(arguments);
        if (valid && !untranslated.wantsAnswer()) {
            return std::nullopt;
        }
        helpAll = valid && untranslated.wantsHelpAll();
    }

    // The answer is given in the user's language: parse again with the catalogues installed.
    const QCoreApplication terminal(argc, argv);
    const Translations translations(QLocale::system());
    Parser parser(helpAll);
    if (!parser.parse(arguments)) {
        const QString program = QFileInfo(arguments.first()).fileName();
        // One message, so that where it is shown in a box, it is one box.
        Terminal::show(Terminal::Stream::Error,
                       QStringLiteral("%1: %2\n").arg(program, parser.error()) +
                           tr("Try '%1 --help' for more information.").arg(program) + u'\n');
        return EXIT_FAILURE;
    }
    if (parser.wantsVersionOnly()) {
        Terminal::show(Terminal::Stream::Output,
                       QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion()));
    } else {
        Terminal::show(Terminal::Stream::Output, parser.helpText());
    }
    return EXIT_SUCCESS;
}
