// The floor for a window with text: the main window's size with one label, one edit field and
// one button, which is what any Qt Widgets window that shows text pays before its first paint.
// Bandivo's start-up is measured against this.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    window.setFixedSize(495, 154);
    // Where Bandivo has the same controls, clear of the middle, where the probe reads the
    // window's background.
    auto* label = new QLabel(QStringLiteral("Resistor &Value"), &window);
    label->setGeometry(8, 108, 88, 16);
    auto* edit = new QLineEdit(QStringLiteral("2200"), &window);
    edit->setGeometry(108, 106, 49, 21);
    label->setBuddy(edit);
    auto* button = new QPushButton(QStringLiteral("&Exit"), &window);
    button->setGeometry(408, 104, 81, 32);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    window.show();
    return QApplication::exec();
}
