#pragma once

#include <QFrame>

// A lowered box drawn beneath the controls it frames. A screen reader sees a filler, which
// flat review passes over, rather than a frame read as a line of its own.
class Bevel : public QFrame {
    Q_OBJECT

public:
    Bevel(const QString& name, const QRect& geometry, QWidget* parent);
};
