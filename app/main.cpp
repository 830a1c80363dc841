#include "Forms.h"
#include "Pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandivo"));
    QApplication::setWindowIcon(Pictures::programIcon());

    Forms forms;
    forms.Bandivo.show();
    return QApplication::exec();
}
