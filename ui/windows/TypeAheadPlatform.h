#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class TypeAhead;

// Reads the keys that arrive from the display server while a modal window opens, and hands
// those that Qt would drop to the TypeAhead. Nothing where the platform offers no such reading.
std::unique_ptr<QAbstractNativeEventFilter> PlatformKeysTypedAhead(TypeAhead& typeAhead);
