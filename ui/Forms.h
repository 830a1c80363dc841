#pragma once

#include "About.h"
#include "Colours.h"
#include "Main.h"
#include "Setup.h"
#include "Toleranc.h"

// What screen readers see of the program's own widgets is a policy of the whole program: it is
// installed here, where the program is assembled, before the first of those widgets exists.
struct AccessibleInterfacesInstalled {
    AccessibleInterfacesInstalled();
};

// So is the typeface, which every window's texts take from the moment they are made.
struct ProgramTypefaceInstalled {
    ProgramTypefaceInstalled();
};

// The program's five windows, created together and kept for the whole run: the main window
// first, then the four dialogs, hidden until they are shown modally and reused every time.
// The base classes are constructed before any of them.
struct Forms : private AccessibleInterfacesInstalled, private ProgramTypefaceInstalled {
    Forms();

    TBandivo Bandivo;
    TAboutBox AboutBox{&Bandivo};
    TColourSelector ColourSelector{&Bandivo};
    TToleranceSelector ToleranceSelector{&Bandivo};
    TSetupBox SetupBox{&Bandivo};
};
