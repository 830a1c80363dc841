/*
 * Adds no window flags, so the caller's own flags stand unchanged.
 */
#include "FixedFrame.h"

Qt::WindowFlags FixedFrameFlags()
{
    return {};
}
