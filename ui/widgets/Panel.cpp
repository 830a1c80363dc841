/*
 * Names, frames and places the panel; QFrame does the painting.
 */
#include "Panel.h"

Panel::Panel(const QString& name, const QRect& geometry, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setGeometry(geometry);
}
