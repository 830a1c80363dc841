#include "CommandLine.h"
#include "Forms.h"
#include "Pictures.h"
#include "Translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Bandivo"));
    QApplication::setApplicationVersion(QStringLiteral(BANDIVO_VERSION));
    if (const std::optional<int> exitCode = CommandLine::answerOnTerminal(argc, argv)) {
        return *exitCode;
    }

    QApplication application(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("bandivo"));
    QApplication::setWindowIcon(Pictures::programIcon());
    // Before the forms exist, since they take their texts when they are created.
    const Translations translations(QLocale::system());

    Forms forms;
    forms.Bandivo.show();
    return QApplication::exec();
}
