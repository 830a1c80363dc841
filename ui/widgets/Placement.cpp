#include "Placement.h"

#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QWidget>

void CentreOnScreenOnce(QWidget& window)
{
    if (window.testAttribute(Qt::WA_Moved) || window.screen() == nullptr) {
        return;
    }
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    // Never left of or above the screen's corner, however small the screen.
    const int x = std::max(screen.left(), screen.left() + (screen.width() - size.width()) / 2);
    const int y = std::max(screen.top(), screen.top() + (screen.height() - size.height()) / 2);
    window.move(x, y);
}
