#pragma once

#include <QDialog>

// A dialog that exists from start-up but builds its controls the first time it is shown or
// asked for its contents, so that starting the program costs nothing for windows the user may
// never open. Built once, the controls stay for every later showing.
class DeferredDialog : public QDialog {
    Q_OBJECT

public:
    void setVisible(bool visible) override;
    // Builds the controls now unless they are built already; showing the dialog does so by
    // itself.
    void ensureBuilt();

protected:
    using QDialog::QDialog;

    // Creates the dialog's controls; called once, before the dialog is first shown.
    virtual void buildControls() = 0;

private:
    bool built_ = false;
};
