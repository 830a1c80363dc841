/*
 * With a picture margin set, paints the button in three layers, the style's empty button first,
 * then the picture, then the caption; without one it leaves painting to QPushButton. Its event
 * handler turns an unambiguous accelerator into an immediate click() if the button opens a window,
 * and passes other events on.
 */
#include "BitmapButton.h"

#include "FittingStyle.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

BitmapButton::BitmapButton(const QString& name, const QString& caption, const QIcon& picture,
                           const QRect& geometry, QWidget* parent, int pictureMargin)
    : QPushButton(picture, caption, parent)
    , pictureMargin_(pictureMargin)
{
    setObjectName(name);
    // A style's roomy contents margins would leave a caption too little room beside its picture.
    setStyle(FittingStyle::forApplication());
    setGeometry(geometry);
    setIconSize(QSize(PictureSize, PictureSize));
}

bool BitmapButton::event(QEvent* event)
{
    // An accelerator that several controls share only moves the focus, as Qt has it.
    if (opensWindow_ && event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous() && shortcut->key() == this->shortcut()) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
}

void BitmapButton::paintEvent(QPaintEvent* event)
{
    if (pictureMargin_ == NoMargin) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Kept before the option is emptied, so that the style draws only the button itself and the
    // picture and caption are not painted twice.
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = rect();
    const QRect pictureArea(pictureMargin_, (area.height() - PictureSize) / 2, PictureSize,
                            PictureSize);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, pictureArea, Qt::AlignCenter, mode);

    QRect captionArea = area;
    // With a margin of 2 the 16-pixel picture covers x 2 to 17, so the caption is centred from x
    // 18 to the right edge.
    captionArea.setLeft(pictureArea.right() + 1);
    painter.drawItemText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}
