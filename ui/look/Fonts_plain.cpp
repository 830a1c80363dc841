#include "Fonts.h"

// The desktop's font configuration provides Liberation Sans, or a font with its metrics, and
// the desktop's own faces for what Qt shows are there.
void InstallProgramTypeface() {}
