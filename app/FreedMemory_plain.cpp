#include "FreedMemory.h"

// Without a way to ask the C library, the freed memory stays with it.
void ReturnFreedMemory() {}
