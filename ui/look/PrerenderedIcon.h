#pragma once

// The program icon at the size it is designed at, as its drawing rendered it when the program was
// built. The main window is made with it, so the window system has an icon for the window without
// anything drawn before the first paint.

#include <QPixmap>

QPixmap PrerenderedProgramIcon();
