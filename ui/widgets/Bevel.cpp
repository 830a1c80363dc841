/*
 * Sets up the frame once; QFrame does the painting.
 */
#include "Bevel.h"

Bevel::Bevel(const QString& name, const QRect& geometry, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Relative to the parent's corner.
    setGeometry(geometry);
}
