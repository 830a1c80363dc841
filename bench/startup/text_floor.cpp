// The floor for a window with text: what any Qt Widgets window that shows a label, an edit field
// and a button pays before its first paint. Bandivo's start-up is measured against this.

#include "textfloor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    MakeTextFloor(window, QStringLiteral("Text floor"));
    window.show();
    return QApplication::exec();
}
