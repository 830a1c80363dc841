#pragma once

#include <QStringList>

// The command-line conventions of the platform the program is built for, where they differ.
namespace Conventions {

// The names of the option that asks for help: -h and --help everywhere, and on Windows -? too,
// which /?, Windows' own way to ask, reads as (see Terminal::Arguments).
QStringList HelpNames();

// Whether Qt takes the options of its X11 platform there: -display and -name, and -geometry and
// -title, which Qt reads as its own -qwindowgeometry and -qwindowtitle only where it starts on
// X11. Each file of a platform answers for it (Conventions_x11.cpp where the program starts on
// X11, Conventions_win.cpp).
bool QtTakesX11Options();

} // namespace Conventions
