#pragma once

#include <QAccessibleWidget>

class Shape;

// What a screen reader sees of a shape: a band is a button, named after the band and described
// by its colour, whose press action does what a mouse press does; the body and the leads are
// graphics. A shape that is named by a function (the body, by the resistor it shows) reads it
// when asked.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(Shape* shape);

    [[nodiscard]] QString text(QAccessible::Text textType) const override;
    [[nodiscard]] QStringList actionNames() const override;
    // The press returns at once; the band is pressed from the event loop.
    void doAction(const QString& actionName) override;

private:
    [[nodiscard]] Shape* shape() const;
};
