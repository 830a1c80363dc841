#pragma once

#include "RadioGroup.h"

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStringList>

class BitmapButton;

// What sets one selection dialog apart from the others.
struct SelectionLayout {
    QString caption;
    QSize clientSize;
    QString groupName;
    QString groupCaption;
    QStringList items;
    int columns = 1;
    QRect groupGeometry;
    QRect okGeometry;
    QRect cancelGeometry;
    QString okHint;
    QString cancelHint;
    // How far the pictures stand from the buttons' left edge, the captions centred to their
    // right; all three dialogs use 2.
    int pictureMargin = -1;
};

// A small modal dialog that offers a choice from a radio group, with OK and Cancel.
// It holds no rule of its own: the caller preselects an index, shows it with exec() and reads
// the index back when the result is Accepted. Created once and reused for every showing.
class SelectionDialog : public QDialog {
    Q_OBJECT

public:
    [[nodiscard]] int selectedIndex() const { return group_->selectedIndex(); }
    void setSelectedIndex(int index) { group_->setSelectedIndex(index); }

protected:
    SelectionDialog(const QString& name, const SelectionLayout& layout, QWidget* parent);

    [[nodiscard]] RadioGroup* radioGroup() const { return group_; }
    void showEvent(QShowEvent* event) override;

private:
    BitmapButton* OKBtn;
    BitmapButton* CancelBtn;
    RadioGroup* group_;
};
