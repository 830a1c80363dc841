// The browser's platform draws the windows' frames itself, a title bar and a border of Qt's own,
// which it knows as soon as a window is made.

#include "FrameExtents.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

bool RequestFrameExtents(QWidget& window,
                         const std::function<void(std::optional<QMargins>)>& answered)
{
    // Made ahead of its showing, a dialog would otherwise make the native windows it needs of
    // every control of the main window it belongs to, and the browser's platform shows each of
    // those as an empty window of its own.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    window.winId();
    answered(window.windowHandle()->frameMargins());
    return true;
}
