#include "Forms.h"
#include "Pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandivo"));
    // Ties the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("bandivo"));
    QApplication::setWindowIcon(Pictures::programIcon());

    Forms forms;
    forms.Bandivo.show();
    return QApplication::exec();
}
