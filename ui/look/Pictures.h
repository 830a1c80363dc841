#pragma once

// The program's pictures, drawn by its own code. Each is a vector drawing behind a QIcon, so it
// stays sharp at any size and on any screen scale; a disabled control shows it greyed out. The
// pictures for buttons lift their dark parts on a dark button face, so they never fade into it.

#include <QIcon>

namespace Pictures {

// A resistor: the program and window icon, designed at ProgramIconSize x ProgramIconSize. It
// keeps clear of the bottom six rows, which the About box hides.
QIcon programIcon();
inline constexpr int ProgramIconSize = 32;

// A small resistor for the About command, designed at 16 x 16. When disabled it shows nothing.
QIcon aboutPicture();

// A hammer, a screwdriver and a spanner for the set-up command, designed at 16 x 16.
QIcon setupPicture();

// An open door for leaving the program, designed at 16 x 16.
QIcon exitPicture();

// A green check mark for accepting, designed at 16 x 16.
QIcon okPicture();

// A red cross for cancelling, designed at 16 x 16.
QIcon cancelPicture();

} // namespace Pictures
