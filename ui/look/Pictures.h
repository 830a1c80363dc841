#pragma once

// The program's pictures, drawn by its own code (Drawings.h): sharp at any size and on any
// screen scale, greyed out on a disabled control, lifted from a dark button face. What the main
// window shows as it starts comes ready rendered, so that it starts without drawing a curve.

#include <QIcon>

namespace Pictures {

// A resistor: the program and window icon, designed at ProgramIconSize x ProgramIconSize. It
// keeps clear of the bottom six rows, which the About box hides.
QIcon ProgramIcon();
inline constexpr int ProgramIconSize = 32;

// A small resistor for the About command, designed at 16 x 16. When disabled it shows nothing.
QIcon AboutPicture();

// A hammer, a screwdriver and a spanner for the set-up command, designed at 16 x 16.
QIcon SetupPicture();

// An open door for leaving the program, designed at 16 x 16.
QIcon ExitPicture();

// A green check mark for accepting, designed at 16 x 16.
QIcon OkPicture();

// A red cross for cancelling, designed at 16 x 16.
QIcon CancelPicture();

} // namespace Pictures
