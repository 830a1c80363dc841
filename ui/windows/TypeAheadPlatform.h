#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class TypeAhead;

// Holds the input that arrives from the display server while the program is behind with the input
// before it, and hands it back to Qt, as typed, once the window it is for is ready for it.
// Nothing where the platform offers no such reading.
std::unique_ptr<QAbstractNativeEventFilter> PlatformKeysTypedAhead(TypeAhead& typeAhead);
