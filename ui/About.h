#pragma once

#include <QDialog>

class BitmapButton;
class QFrame;
class QLabel;
class QWidget;

// The program's name and icon with a few lines about its authorship. Enter or OK closes it;
// having no cancel button, it ignores Esc.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OKButtonClick();

    BitmapButton* OKButton;
    QWidget* ProgramIcon;
    QLabel* ProductName;
    QFrame* AboutBevel;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};
