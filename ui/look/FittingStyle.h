#pragma once

#include <QProxyStyle>

// The desktop's style with the metrics that decide whether a caption or a value fits its
// control held at the sizes the windows were laid out for: the line edit's frame and text
// margins, the radio indicator's size and its gap to the caption, the group box's frame and
// title, and the room a push button leaves its picture and caption. Everything is still drawn
// by the desktop's style; a style with roomier metrics (Adwaita's radio indicator is 22 pixels,
// its group boxes indent 16) would otherwise cut "4 Band" to "4 Banc" in the fixed layouts.
//
// In a dark palette it also keeps the radio indicators visible: each gets a rim that stands out
// from the window, where the style's own would vanish into it.
class FittingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The instance for the application's current style, made the first time it is asked for
    // and owned by the application. Controls that set it keep it for their lifetime.
    static FittingStyle* forApplication();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    explicit FittingStyle(QStyle* base);
};
