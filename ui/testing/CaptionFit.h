#pragma once

// How much room each caption of a window needs and how much its control gives it, for the fit
// tests in every language.

#include "BitmapButton.h"

#include <algorithm>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

struct CaptionFit {
    QString control;
    QString caption;
    int needed = 0;
    int room = 0;
};

namespace captionfit {

constexpr int PictureSize = 16;
// Qt's push button leaves this much between its picture and its caption.
constexpr int PictureSpacing = 4;

inline int CaptionWidth(const QWidget& control, const QString& caption)
{
    return control.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
}

// A label may grow away from its aligned edge up to the next control on its row, or up to the
// inner edge of the frame or window it stands in.
inline int LabelRoom(const QLabel& label)
{
    const QWidget& parent = *label.parentWidget();
    const QRect own = label.geometry();
    const bool growsLeft = label.alignment().testFlag(Qt::AlignRight);
    const QRect inside = parent.contentsRect();
    int limit = growsLeft ? inside.left() : inside.right() + 1;
    for (const QWidget* other : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect area = other->geometry();
        if (other == &label || !other->isVisibleTo(&parent) || area.bottom() < own.top() ||
            area.top() > own.bottom()) {
            continue;
        }
        const auto* frame = qobject_cast<const QFrame*>(other);
        if (frame != nullptr && area.contains(own.topLeft()) && area.contains(own.bottomLeft())) {
            const QRect frameInside =
                area.adjusted(frame->frameWidth(), 0, -frame->frameWidth(), 0);
            limit = growsLeft ? std::max(limit, frameInside.left())
                              : std::min(limit, frameInside.right() + 1);
        } else if (!growsLeft && area.left() > own.left()) {
            limit = std::min(limit, area.left());
        } else if (growsLeft && area.right() < own.right()) {
            limit = std::max(limit, area.right() + 1);
        }
    }
    return growsLeft ? own.right() + 1 - limit : limit - own.left();
}

// With a picture margin the caption is centred right of the picture and keeps that margin from
// the right edge too; without one, picture and caption are centred together in the button's
// contents.
inline CaptionFit ButtonFit(const QPushButton& button, int pictureMargin)
{
    const int caption = CaptionWidth(button, button.text());
    if (pictureMargin != BitmapButton::NoMargin) {
        return {button.objectName(), button.text(), caption,
                button.width() - 2 * pictureMargin - PictureSize};
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {button.objectName(), button.text(), PictureSize + PictureSpacing + caption,
            contents.width()};
}

} // namespace captionfit

// Every caption of the window: labels, buttons, radio items and group captions.
inline QList<CaptionFit> CaptionFits(const QWidget& window, int buttonPictureMargin)
{
    using namespace captionfit;
    QList<CaptionFit> fits;
    // The dialogs are the main window's children, but windows of their own.
    const auto inWindow = [&window](const QWidget* control) {
        return control->window() == &window;
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!inWindow(label)) {
            continue;
        }
        fits.append(
            {label->objectName(), label->text(), label->sizeHint().width(), LabelRoom(*label)});
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!inWindow(button)) {
            continue;
        }
        fits.append(ButtonFit(*button, buttonPictureMargin));
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!inWindow(group)) {
            continue;
        }
        // The caption interrupts the frame's top edge, a few pixels in from either corner.
        const int corners = 2 * group->fontMetrics().averageCharWidth();
        fits.append({group->objectName(), group->title(), CaptionWidth(*group, group->title()),
                     group->width() - corners});
        for (const QRadioButton* item : group->findChildren<QRadioButton*>()) {
            // An item must stay within its group and show its whole caption.
            const int right =
                std::min(item->geometry().right() + 1, group->contentsRect().right() + 1);
            fits.append(
                {group->objectName(), item->text(), item->sizeHint().width(), right - item->x()});
        }
    }
    return fits;
}
