#pragma once

// The one measure of whether a window's captions show whole: how much room each caption needs
// and how much its control gives it, in whatever language and style the window is shown. The
// translations test takes it in every language, the styles test under every style.

#include "BitmapButton.h"

#include <algorithm>
#include <optional>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

struct CaptionFit {
    QString control;
    QString caption;
    int needed = 0;
    int room = 0;
    // Whether that room lies within the control and clear of its other parts.
    bool clear = true;

    [[nodiscard]] bool fits() const { return clear && needed <= room; }
    [[nodiscard]] int spare() const { return room - needed; }
    [[nodiscard]] QString described() const
    {
        QString shown = caption;
        shown.remove(QLatin1Char('&'));
        return QStringLiteral("%1 \"%2\": needs %3 px of %4%5")
            .arg(control, shown)
            .arg(needed)
            .arg(room)
            .arg(clear ? QString() : QStringLiteral(", not clear of the rest"));
    }
};

namespace Fitting {

// Qt's push button leaves this much between its picture and its caption.
constexpr int PictureSpacing = 4;

inline int CaptionWidth(const QWidget& control, const QString& caption)
{
    return control.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
}

// The fit of one caption that must meet two measures of room: the tighter of the two.
inline CaptionFit Tighter(const CaptionFit& one, const CaptionFit& other)
{
    CaptionFit tighter = one.spare() <= other.spare() ? one : other;
    tighter.clear = one.clear && other.clear;
    return tighter;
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

// The label's text within its own contents, and the label within the room its row leaves it.
inline CaptionFit LabelFit(const QLabel& label)
{
    const QRect contents = label.contentsRect();
    const QSize text = label.fontMetrics().size(Qt::TextShowMnemonic, label.text());
    const CaptionFit inContents{label.objectName(), label.text(), text.width(), contents.width(),
                                text.height() <= contents.height()};
    const CaptionFit inRow{label.objectName(), label.text(), label.sizeHint().width(),
                           LabelRoom(label)};
    return Tighter(inContents, inRow);
}

// The caption shares the style's contents rectangle with the picture. With a picture margin
// it is also centred right of the picture and keeps that margin from the right edge too.
inline CaptionFit ButtonFit(const QPushButton& button)
{
    const int caption = CaptionWidth(button, button.text());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    CaptionFit inStyle{button.objectName(), button.text(),
                       BitmapButton::PictureSize + PictureSpacing + caption, contents.width(),
                       button.rect().contains(contents)};
    const auto* bitmapButton = qobject_cast<const BitmapButton*>(&button);
    if (bitmapButton == nullptr || bitmapButton->pictureMargin() == BitmapButton::NoMargin) {
        return inStyle;
    }
    const CaptionFit besidePicture{button.objectName(), button.text(), caption,
                                   button.width() - 2 * bitmapButton->pictureMargin() -
                                       BitmapButton::PictureSize};
    return Tighter(inStyle, besidePicture);
}

// The title interrupts the frame's top edge, a few pixels in from either corner, where the
// style puts it.
inline CaptionFit GroupTitleFit(const QGroupBox& group)
{
    QStyleOptionGroupBox box;
    box.initFrom(&group);
    box.text = group.title();
    box.textAlignment = group.alignment();
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        group.style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &group);
    const int width = CaptionWidth(group, group.title());
    const int corners = 2 * group.fontMetrics().averageCharWidth();
    const CaptionFit inStyle{group.objectName(), group.title(), width, title.width(),
                             group.rect().contains(title)};
    const CaptionFit inFrame{group.objectName(), group.title(), width, group.width() - corners};
    return Tighter(inStyle, inFrame);
}

// An item must stay within its group and show its whole caption beside its indicator, where
// the style puts it.
inline CaptionFit RadioItemFit(const QGroupBox& group, const QRadioButton& item)
{
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    const QRect contents =
        item.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &item);
    const QRect indicator =
        item.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item);
    const bool clear = !contents.intersects(indicator) && item.rect().contains(contents) &&
                       group.contentsRect().contains(item.geometry()) &&
                       contents.height() >= item.fontMetrics().height();
    return {group.objectName(), item.text(), CaptionWidth(item, item.text()), contents.width(),
            clear};
}

// The controls of this window alone: the dialogs are the main window's children, but windows
// of their own.
template <typename Control> QList<const Control*> ControlsOf(const QWidget& window)
{
    QList<const Control*> controls;
    for (const Control* control : window.findChildren<Control*>()) {
        if (control->window() == &window) {
            controls.append(control);
        }
    }
    return controls;
}

} // namespace Fitting

// Every caption of the window, which must be shown so that its layouts are applied: labels,
// buttons, group titles and radio items.
inline QList<CaptionFit> CaptionFits(const QWidget& window)
{
    using namespace Fitting;
    QList<CaptionFit> fits;
    for (const QLabel* label : ControlsOf<QLabel>(window)) {
        fits.append(LabelFit(*label));
    }
    for (const QPushButton* button : ControlsOf<QPushButton>(window)) {
        fits.append(ButtonFit(*button));
    }
    for (const QGroupBox* group : ControlsOf<QGroupBox>(window)) {
        fits.append(GroupTitleFit(*group));
        for (const QRadioButton* item : group->findChildren<QRadioButton*>()) {
            fits.append(RadioItemFit(*group, *item));
        }
    }
    return fits;
}

// The captions of some windows that do not fit, every one of them so that one run names them
// all, and the tightest fit, so that the log shows how much room is left.
class CaptionFitReport {
public:
    void add(const QString& window, const QList<CaptionFit>& fits)
    {
        for (CaptionFit fit : fits) {
            fit.control = window + u'/' + fit.control;
            if (!fit.fits()) {
                faults_.append(fit.described());
            }
            if (!tightest_ || fit.spare() < tightest_->spare()) {
                tightest_ = fit;
            }
        }
    }

    [[nodiscard]] const QStringList& faults() const { return faults_; }
    [[nodiscard]] QString tightest() const
    {
        return tightest_ ? tightest_->described() : QString();
    }

private:
    QStringList faults_;
    std::optional<CaptionFit> tightest_;
};
