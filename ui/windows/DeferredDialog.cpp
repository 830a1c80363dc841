#include "DeferredDialog.h"

#include "FixedFrame.h"
#include "Fonts.h"
#include "Placement.h"

#include <QPushButton>

DeferredDialog::DeferredDialog(const QString& name, const QString& caption, const QSize& clientSize,
                               int pixelSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | FixedFrameFlags())
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(UiFont(pixelSize));
}

void DeferredDialog::setVisible(bool visible)
{
    // Before the base class shows the dialog, so the controls are shown and polished with it
    // just as if they had been there all along.
    if (visible) {
        ensureBuilt();
    }
    SetVisibleCentredOnce(*this, visible, [this](bool shown) { QDialog::setVisible(shown); });
}

void DeferredDialog::ensureBuilt()
{
    if (!built_) {
        built_ = true;
        buildControls();
    }
}

void DeferredDialog::setDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    defaultButton_ = button;
}

void DeferredDialog::showEvent(QShowEvent* event)
{
    if (defaultButton_ != nullptr) {
        defaultButton_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}
