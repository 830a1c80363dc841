#pragma once

// The window every floor shows: the main window's size with one label, one edit field and
// one button, where Bandivo has the same controls and clear of the middle, where the start-up
// probe reads the window's background.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

struct TextFloor {
    QLabel* label;
    QLineEdit* edit;
    QPushButton* button;
};

inline TextFloor MakeTextFloor(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.setFixedSize(495, 154);
    auto* label = new QLabel(QStringLiteral("Resistor &Value"), &window);
    label->setGeometry(8, 108, 88, 16);
    auto* edit = new QLineEdit(QStringLiteral("2200"), &window);
    edit->setGeometry(108, 106, 49, 21);
    label->setBuddy(edit);
    auto* button = new QPushButton(QStringLiteral("&Exit"), &window);
    button->setGeometry(408, 104, 81, 32);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    return {label, edit, button};
}
