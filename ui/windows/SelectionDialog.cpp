#include "SelectionDialog.h"

#include "BitmapButton.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Placement.h"

#include <utility>

namespace {

constexpr int FormFontSize = 13;

} // namespace

SelectionDialog::SelectionDialog(const QString& name, SelectionLayout layout, QWidget* parent)
    : DeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , layout_(std::move(layout))
{
    setObjectName(name);
    setWindowTitle(layout_.caption);
    setFixedSize(layout_.clientSize);
    setFont(UiFont(FormFontSize));
}

RadioGroup* SelectionDialog::radioGroup()
{
    ensureBuilt();
    return group_;
}

void SelectionDialog::buildControls()
{
    const SelectionLayout& layout = layout_;
    OKBtn = new BitmapButton(QStringLiteral("OKBtn"), tr("OK"), Pictures::okPicture(),
                             layout.okGeometry, this, layout.pictureMargin);
    CancelBtn =
        new BitmapButton(QStringLiteral("CancelBtn"), tr("Cancel"), Pictures::cancelPicture(),
                         layout.cancelGeometry, this, layout.pictureMargin);
    group_ =
        new RadioGroup(layout.groupName, layout.groupCaption, layout.items, layout.columns, this);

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
    CentreOnScreenOnce(*this);
    // Every showing starts on OK, so Enter accepts the preselected item.
    OKBtn->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}
