// Where keys do not come through X11, those that arrive while a modal window opens are left to Qt.

#include "TypeAheadPlatform.h"

#include <QAbstractNativeEventFilter>

std::unique_ptr<QAbstractNativeEventFilter> PlatformKeysTypedAhead(TypeAhead& /*typeAhead*/)
{
    return nullptr;
}
