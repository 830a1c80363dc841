// The floor Bandivo's start-up is measured against: the least a Qt Widgets program does to put
// an empty window of the main window's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(495, 154);
    window.show();
    return QApplication::exec();
}
