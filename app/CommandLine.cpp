#include "CommandLine.h"

#include "Conventions.h"
#include "Terminal.h"
#include "Translations.h"

#include <array>
#include <cstdlib>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// The chief options that QGuiApplication and QApplication take from the command line themselves,
// as --help-all lists them. Known here, a value such as the "offscreen" of "-platform offscreen"
// is not read as an argument. Qt takes others too, its platform plugins' among them: those reach
// it without being listed (see CommandLine).
struct QtOption {
    const char* name = nullptr;
    const char* valueName = nullptr; // nullptr for a switch
    const char* description = nullptr;
    // Taken only where Qt starts on X11 (see Conventions::QtTakesX11Options).
    bool x11 = false;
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
     QT_TRANSLATE_NOOP("CommandLine", "Uses the named X display."), true},
    {"name", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the X resource name."), true},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the window's position, such as +100+50.")},
    {"geometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowgeometry."), true},
    {"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "Sets the window's title.")},
    {"title", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowtitle."), true},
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

// The option an argument names, without its dashes and value; empty for an argument that is
// no option.
QString OptionName(const QString& argument)
{
    if (argument.size() < 2 || !argument.startsWith(u'-') || argument == QLatin1String("--")) {
        return {};
    }
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(u'=', 0, 0);
}

// The parser and the options the program answers itself; the texts are translated when it is
// built, so build it after the catalogues are installed.
class Parser {
public:
    explicit Parser(bool showQtOptions)
        : help_(Conventions::HelpNames(), CommandLine::tr("Displays this help."))
        , helpAll_(QStringLiteral("help-all"),
                   CommandLine::tr("Displays this help with Qt's own options."))
    {
        parser_.setApplicationDescription(
            CommandLine::tr("Translates between resistor colour bands and values."));
        // Qt's own options start with a single dash.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addOption(help_);
        parser_.addOption(helpAll_);
        known_ = help_.names() + helpAll_.names() + parser_.addVersionOption().names();
        for (const QtOption& qt : QtOptions) {
            if (qt.x11 && !Conventions::QtTakesX11Options()) {
                continue;
            }
            QCommandLineOption option(
                QString::fromLatin1(qt.name),
                QCoreApplication::translate("CommandLine", qt.description),
                qt.valueName == nullptr ? QString()
                                        : QCoreApplication::translate("CommandLine", qt.valueName));
            if (!showQtOptions) {
                option.setFlags(QCommandLineOption::HiddenFromHelp);
            }
            parser_.addOption(option);
            known_.append(option.names());
            if (qt.valueName != nullptr) {
                withValue_.append(option.names());
            }
        }
    }

    // The arguments without the options that are Qt's to judge: those with a single dash that
    // are not known here, each with the argument after it unless that is an option too.
    [[nodiscard]] QStringList withoutQtsOwn(const QStringList& arguments) const
    {
        QStringList kept;
        for (qsizetype index = 0; index < arguments.size(); ++index) {
            const QString& argument = arguments.at(index);
            if (argument == QLatin1String("--")) {
                kept.append(arguments.mid(index));
                break;
            }
            const QString name = OptionName(argument);
            const bool hasNext = index + 1 < arguments.size();
            if (name.isEmpty() || index == 0 || known_.contains(name)) {
                kept.append(argument);
                // The parser takes the next argument as the value, whatever it looks like.
                if (withValue_.contains(name) && !argument.contains(u'=') && hasNext) {
                    kept.append(arguments.at(++index));
                }
            } else if (argument.startsWith(QLatin1String("--"))) {
                kept.append(argument);
            } else if (hasNext && !arguments.at(index + 1).startsWith(u'-')) {
                ++index;
            }
        }
        return kept;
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
    // The names of every option the parser knows, and of those that take a value.
    QStringList known_;
    QStringList withValue_;
    QString error_;
};

int Refuse(const QString& program, const QString& error)
{
    // One message, so that where it is shown in a box, it is one box.
    Terminal::Show(Terminal::Stream::Error,
                   QStringLiteral("%1: %2\n").arg(program, error) +
                       CommandLine::tr("Try '%1 --help' for more information.").arg(program) +
                       u'\n');
    return EXIT_FAILURE;
}

QString ProgramName(const QStringList& arguments)
{
    return QFileInfo(arguments.value(0, QCoreApplication::applicationName())).fileName();
}

} // namespace

std::optional<int> CommandLine::answerOnTerminal(int argc, char** argv)
{
    // Started from the desktop, the program gets no arguments: nothing to parse.
    if (argc <= 1) {
        return std::nullopt;
    }
    const QStringList arguments = Terminal::Arguments(argc, argv);
    bool helpAll = false;
    {
        Parser untranslated(false);
        const bool valid = untranslated.parse(untranslated.withoutQtsOwn(arguments));
        if (valid && !untranslated.wantsAnswer()) {
            return std::nullopt;
        }
        helpAll = valid && untranslated.wantsHelpAll();
    }

    // The answer is given in the user's language: parse again with the catalogues installed.
    const QCoreApplication terminal(argc, argv);
    const Translations translations(QLocale::system());
    Parser parser(helpAll);
    if (!parser.parse(parser.withoutQtsOwn(arguments))) {
        return Refuse(ProgramName(arguments), parser.error());
    }
    if (parser.wantsVersionOnly()) {
        Terminal::Show(Terminal::Stream::Output,
                       QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion()));
    } else {
        Terminal::Show(Terminal::Stream::Output, parser.helpText());
    }
    return EXIT_SUCCESS;
}

std::optional<int> CommandLine::refuseWhatQtLeft()
{
    const QStringList left = QCoreApplication::arguments();
    // The program's name alone, as from the desktop's menu, leaves nothing to refuse.
    if (left.size() <= 1) {
        return std::nullopt;
    }
    Parser parser(false);
    if (parser.parse(left)) {
        return std::nullopt;
    }
    return Refuse(ProgramName(left), parser.error());
}
