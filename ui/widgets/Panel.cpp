#include "Panel.h"

#include "Accessibility.h"

Panel::Panel(const QString& name, const QRect& geometry, QWidget* parent)
    : QFrame(parent)
{
    InstallAccessibleInterfaces();
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setGeometry(geometry);
}
