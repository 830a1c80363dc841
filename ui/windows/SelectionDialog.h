#pragma once

#include "DeferredDialog.h"
#include "RadioGroup.h"

#include <QRect>
#include <QSize>
#include <QStringList>

class BitmapButton;

// What sets one selection dialog apart from the others, filled in field by field.
struct SelectionLayout {
    QString caption;
    QSize clientSize;

    // The radio group, filled column by column.
    QString groupName;
    QString groupCaption;
    QStringList items;
    int columns = 1;
    QRect groupGeometry;

    QRect okGeometry;
    QString okHint;
    QRect cancelGeometry;
    QString cancelHint;
};

// A small modal dialog that offers a choice from a radio group, with OK and Cancel.
// It holds no rule of its own: the caller preselects an index, shows it with exec() and reads
// the index back when the result is Accepted. Created once and reused for every showing; its
// controls are built when it is first shown or preselected.
class SelectionDialog : public DeferredDialog {
    Q_OBJECT

public:
    // Until the controls are built no item is selected.
    [[nodiscard]] int selectedIndex() const
    {
        return group_ != nullptr ? group_->selectedIndex() : -1;
    }
    void setSelectedIndex(int index) { radioGroup()->setSelectedIndex(index); }
    // What the dialog is for this time ("Band 3, now Red"). A screen reader hears it with the
    // OK button, which has the focus as the dialog opens, before the button's hint; the screen
    // shows neither.
    void setPurpose(const QString& purpose);

protected:
    SelectionDialog(const QString& name, SelectionLayout layout, QWidget* parent);

    [[nodiscard]] RadioGroup* radioGroup();

private:
    void buildControls() override;

    SelectionLayout layout_;
    BitmapButton* OKBtn = nullptr;
    BitmapButton* CancelBtn = nullptr;
    RadioGroup* group_ = nullptr;
};
