#include "FittingStyle.h"

#include "Contrast.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// A line edit's sunken frame, as classic desktops draw it.
constexpr int LineEditFrame = 2;
constexpr int RadioIndicatorSize = 13;
// Tighter than most styles, so that "10% Silver" fits its column whole.
constexpr int RadioLabelSpacing = 3;
// QCommonStyle's room for the focus frame round a radio caption.
constexpr int RadioLabelMargin = 4;
constexpr int GroupBoxMargin = 3;
// Where the fixed layouts set a button's picture in from its edge, and so the room its contents
// have on either side.
constexpr int PushButtonMargin = 2;

QRect IndicatorRect(const QStyleOption& option)
{
    const QRect area = option.rect;
    return QStyle::visualRect(option.direction, area,
                              QRect(area.left(),
                                    area.top() + (area.height() - RadioIndicatorSize) / 2,
                                    RadioIndicatorSize, RadioIndicatorSize));
}

QRect RadioContentsRect(const QStyleOption& option)
{
    QRect contents = option.rect;
    contents.setLeft(contents.left() + RadioIndicatorSize + RadioLabelSpacing);
    return QStyle::visualRect(option.direction, option.rect, contents);
}

// A rim round a radio indicator in a grey that stands out from the window behind it, and for the
// chosen item a dot that stands out from whatever fill the style gave the indicator: its base
// colour, or its highlight (Adwaita's indicators are too small here for their own dot).
void DrawLegibleMarks(const QStyleOption& option, QPainter& painter)
{
    const QPalette& palette = option.palette;
    const QColor window = palette.color(QPalette::Window);
    const QRectF indicator = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A line this thin blends into its neighbours, so it takes the contrast of text.
    painter.setPen(QPen(Legible(window, window, TextContrast), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(indicator);
    if (option.state.testFlag(QStyle::State_On)) {
        const QColor dot = Legible(Legible(palette.color(QPalette::HighlightedText),
                                           palette.color(QPalette::Highlight), GraphicsContrast),
                                   palette.color(QPalette::Base), GraphicsContrast);
        const qreal radius = option.rect.width() / 5.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(indicator.center(), radius, radius);
    }
    painter.restore();
}

} // namespace

FittingStyle::FittingStyle(QStyle* base)
    : QProxyStyle(base)
{
}

FittingStyle* FittingStyle::forApplication()
{
    static QPointer<FittingStyle> style;
    static QString madeFor;
    const QString current = QApplication::style()->name();
    if (style == nullptr || madeFor != current) {
        // A proxy owns its base, so it needs a style of its own, made from the same key.
        style = new FittingStyle(QStyleFactory::create(current));
        style->setParent(QCoreApplication::instance());
        madeFor = current;
    }
    return style;
}

void FittingStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Some styles pad a line edit's text by margins of their own, inside the frame.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setTextMargins(QMargins());
    }
}

int FittingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
            return LineEditFrame;
        }
        break;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return RadioIndicatorSize;
    case PM_RadioButtonLabelSpacing:
        return RadioLabelSpacing;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FittingStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
    switch (element) {
    case SE_LineEditContents:
        return option->rect.adjusted(LineEditFrame, LineEditFrame, -LineEditFrame, -LineEditFrame);
    case SE_RadioButtonIndicator:
        return IndicatorRect(*option);
    case SE_RadioButtonContents:
        return RadioContentsRect(*option);
    case SE_RadioButtonFocusRect:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // Round the caption itself, as the classic styles draw it.
            const QRect caption =
                itemTextRect(button->fontMetrics, RadioContentsRect(*option),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             button->state.testFlag(State_Enabled), button->text);
            return caption.adjusted(-1, -1, 1, 1).intersected(option->rect);
        }
        return RadioContentsRect(*option);
    case SE_RadioButtonClickRect:
        return option->rect;
    case SE_PushButtonContents: {
        // windowsvista's theme keeps 4 pixels free on either side, which leaves "Cancelar" too
        // little room beside its picture; the classic styles keep less, and stay as they are.
        QRect area = QProxyStyle::subElementRect(element, option, widget);
        const QRect outer = option->rect;
        area.setLeft(std::min(area.left(), outer.left() + PushButtonMargin));
        area.setRight(std::max(area.right(), outer.right() - PushButtonMargin));
        return area;
    }
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect FittingStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const
{
    QRect area = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxContents) {
        return area;
    }
    // The style keeps its title and frame where it draws them, but its margins beside and below
    // the items are held to the classic frame's: Adwaita would indent the items by 16 pixels.
    const QRect outer = option->rect;
    area.setLeft(std::min(area.left(), outer.left() + GroupBoxMargin));
    area.setRight(std::max(area.right(), outer.right() - GroupBoxMargin));
    area.setBottom(std::max(area.bottom(), outer.bottom() - GroupBoxMargin));
    return area;
}

QSize FittingStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget) const
{
    if (type == CT_RadioButton) {
        const int margin = RadioLabelMargin + RadioLabelSpacing;
        return {RadioIndicatorSize + margin + contents.width(),
                std::max(RadioIndicatorSize, contents.height() + RadioLabelMargin)};
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void FittingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorRadioButton && IsDark(option->palette.color(QPalette::Window))) {
        DrawLegibleMarks(*option, *painter);
    }
}

void FittingStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_RadioButton || button == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Laid out here, from the rectangles above: some styles place the parts by metrics of their
    // own, whatever their proxy says. Each part is still drawn by the style.
    QStyleOptionButton part = *button;
    part.rect = subElementRect(SE_RadioButtonIndicator, option, widget);
    drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
    part.rect = subElementRect(SE_RadioButtonContents, option, widget);
    QProxyStyle::drawControl(CE_RadioButtonLabel, &part, painter, widget);
    if (button->state.testFlag(State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_RadioButtonFocusRect, option, widget);
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
