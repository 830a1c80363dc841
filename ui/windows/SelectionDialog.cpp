/*
 * Builds the controls of a radio-group dialog from a stored layout, on demand. The control
 * pointers stay null until buildControls() has run, so the accessors here call ensureBuilt()
 * before using them.
 */
#include "SelectionDialog.h"

#include "BitmapButton.h"
#include "Fonts.h"
#include "Pictures.h"

#include <utility>

// The base is initialised before layout_, so caption and clientSize are read before the move
// empties the parameter.
SelectionDialog::SelectionDialog(const QString& name, SelectionLayout layout, QWidget* parent)
    : DeferredDialog(name, layout.caption, layout.clientSize, TextFontSize, parent)
    , layout_(std::move(layout))
{
}

RadioGroup* SelectionDialog::radioGroup()
{
    ensureBuilt();
    return group_;
}

void SelectionDialog::setPurpose(const QString& purpose)
{
    ensureBuilt();
    // Both values go in with one arg() call, so a "%2" inside the purpose stays literal. Each call
    // replaces the previous description.
    OKBtn->setAccessibleDescription(tr("%1. %2").arg(purpose, layout_.okHint));
}

void SelectionDialog::buildControls()
{
    const SelectionLayout& layout = layout_;
    OKBtn = new BitmapButton(QStringLiteral("OKBtn"), tr("OK"), Pictures::OkPicture(),
                             layout.okGeometry, this, BitmapButton::DialogPictureMargin);
    CancelBtn =
        new BitmapButton(QStringLiteral("CancelBtn"), tr("Cancel"), Pictures::CancelPicture(),
                         layout.cancelGeometry, this, BitmapButton::DialogPictureMargin);
    group_ =
        new RadioGroup(layout.groupName, layout.groupCaption, layout.items, layout.columns, this);

    // Spoken in full where the caption is shortened to fit ("Abbruch" for "Abbrechen").
    CancelBtn->setAccessibleName(tr("Cancel", "spoken in full"));
    OKBtn->setToolTip(layout.okHint);
    // Every showing starts on OK, so Enter accepts the preselected item.
    setDefaultButton(OKBtn);
    CancelBtn->setToolTip(layout.cancelHint);
    group_->setGeometry(layout.groupGeometry);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The calls chain: Tab goes from OK to Cancel, then to the group.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, group_);
}
