#include "CommandLine.h"
#include "Forms.h"
#include "FreedMemory.h"
#include "Page.h"
#include "Pictures.h"
#include "Translations.h"
#include "TypeAhead.h"
#include "UserLanguages.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Bandivo"));
    QApplication::setApplicationVersion(QStringLiteral(BANDIVO_VERSION));
    if (const std::optional<int> exitCode = CommandLine::answerOnTerminal(argc, argv)) {
        return *exitCode;
    }

    TakeUserLanguages();
    QApplication application(argc, argv);
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("bandivo"));
    // Before the forms exist, since they take their texts when they are created.
    const Translations translations(QLocale::system());
    // What Qt has not taken of the command line is neither Qt's nor Bandivo's.
    if (const std::optional<int> exitCode = CommandLine::refuseWhatQtLeft()) {
        return *exitCode;
    }

    const TypeAhead typeAhead;

    Forms forms;
    forms.Bandivo.show();
    // For the dialogs, which take the application's icon. Set once the main window is made, which
    // has an icon of its own, so that the window system is not handed this one to draw at every
    // size before the main window's first paint.
    QApplication::setWindowIcon(Pictures::ProgramIcon());
    QObject::connect(&forms.Bandivo, &TBandivo::startUpFinished, &application, [&application] {
        ReturnFreedMemory();
        JoinPage(application);
    });
    return QApplication::exec();
}
