/*
 * Builds the dialog from a layout and connects its buttons to accept() and reject(), which end
 * exec() with the result the caller checks. Neither touches the radio group, so a cancelled choice
 * stays selected until the caller sets the index again before the next showing.
 */
#include "SelectionDialog.h"

#include "BitmapButton.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Placement.h"

namespace {

constexpr int FormFontSize = 13;

} // namespace

// CustomizeWindowHint drops the default window decorations, leaving just those listed after it.
SelectionDialog::SelectionDialog(const QString& name, const SelectionLayout& layout,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , OKBtn(new BitmapButton(QStringLiteral("OKBtn"), tr("OK"), Pictures::okPicture(),
                             layout.okGeometry, this, layout.pictureMargin))
    , CancelBtn(new BitmapButton(QStringLiteral("CancelBtn"), tr("Cancel"),
                                 Pictures::cancelPicture(), layout.cancelGeometry, this,
                                 layout.pictureMargin))
    , group_(
          new RadioGroup(layout.groupName, layout.groupCaption, layout.items, layout.columns, this))
{
    setObjectName(name);
    setWindowTitle(layout.caption);
    setFixedSize(layout.clientSize);
    // Children without a font of their own inherit this one.
    setFont(UiFont(FormFontSize));

    OKBtn->setToolTip(layout.okHint);
    OKBtn->setDefault(true);
    CancelBtn->setToolTip(layout.cancelHint);
    group_->setGeometry(layout.groupGeometry);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, group_);
}

void SelectionDialog::showEvent(QShowEvent* event)
{
    // Does nothing once the window has been moved, so the reused dialog reopens where it was left.
    CentreOnScreenOnce(*this);
    // Every showing starts on OK, so Enter accepts the preselected item.
    OKBtn->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}
