#pragma once

#include "tables.h"

#include <functional>

#include <QTimer>
#include <QWidget>

// A plain filled rectangle with a one-pixel black outline: a band, the body or a leg of the
// drawn resistor. A band's fill colour is the only record of its digit. On a dark palette the
// body and the leads are outlined in a grey that stands out from the window instead; the bands
// keep their real colours and their black outline.
class Shape : public QWidget {
    Q_OBJECT

public:
    // A band reacts to presses, of the mouse or of assistive technology; the body and the leads
    // are only drawn.
    enum class Kind { Drawing, Band };

    Shape(Kind kind, const QString& name, const QRect& geometry, colourcode::Colour fill,
          QWidget* parent);

    [[nodiscard]] Kind kind() const { return kind_; }
    // What a mouse press on a band does.
    void press();
    // The same from the event loop, soon after the call returns, if the band is still shown.
    void pressSoon();

    [[nodiscard]] colourcode::Colour fillColour() const { return fill_; }
    void setFillColour(colourcode::Colour colour);

    // What a screen reader names the shape, worked out each time it is asked rather than kept,
    // so that a name that follows the whole resistor costs nothing until it is read.
    void nameBy(std::function<QString()> name) { name_ = std::move(name); }
    // Empty where the shape has no such name.
    [[nodiscard]] QString spokenName() const { return name_ ? name_() : QString(); }
    // Tells a listening screen reader that the spoken name has changed.
    void spokenNameChanged();

signals:
    // Any mouse button.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QColor outlineColour() const;

    Kind kind_;
    colourcode::Colour fill_;
    QTimer pressTimer_;
    std::function<QString()> name_;
};

// A colour value (0x00BBGGRR) as Qt's colour.
QColor ToQColor(colourcode::Colour colour);
