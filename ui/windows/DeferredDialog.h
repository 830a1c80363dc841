#pragma once

#include <QDialog>

class QPushButton;

// What every dialog of the program shares. Each has a fixed client size, a title bar with a
// close button alone, and the windows' typeface at a size of its own. It is centred on the
// screen when first shown (see Placement.h), and every showing starts on its default button, so
// that Enter accepts at once.
//
// It exists from start-up but builds its controls the first time it is shown or asked for its
// contents, so that starting the program costs nothing for windows the user may never open.
// Built once, the controls stay for every later showing.
class DeferredDialog : public QDialog {
    Q_OBJECT

public:
    void setVisible(bool visible) override;
    // Builds the controls now unless they are built already; showing the dialog does so by
    // itself.
    void ensureBuilt();

protected:
    DeferredDialog(const QString& name, const QString& caption, const QSize& clientSize,
                   int pixelSize, QWidget* parent);

    // Creates the dialog's controls; called once, before the dialog is first shown.
    virtual void buildControls() = 0;
    // The button Enter presses, which has the keyboard whenever the dialog is shown.
    void setDefaultButton(QPushButton* button);

    void showEvent(QShowEvent* event) override;

private:
    bool built_ = false;
    QPushButton* defaultButton_ = nullptr;
};
