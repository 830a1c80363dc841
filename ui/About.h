#pragma once

#include "DeferredDialog.h"

class Bevel;
class BitmapButton;
class QLabel;
class QWidget;

// The program's name and icon with a few lines about its authorship. Enter or OK closes it;
// having no cancel button, it ignores Esc. Its controls are built when it is first shown.
class TAboutBox : public DeferredDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls() override;
    void OKButtonClick();

    BitmapButton* OKButton = nullptr;
    QWidget* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    Bevel* AboutBevel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
};
