#include "FixedFrame.h"

// Windows' fixed frame: a thin border without WS_THICKFRAME, and no maximise box.
Qt::WindowFlags FixedFrameFlags()
{
    return Qt::MSWindowsFixedSizeDialogHint;
}
