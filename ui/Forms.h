#pragma once

#include "About.h"
#include "Colours.h"
#include "Main.h"
#include "Setup.h"
#include "Toleranc.h"

// The program's five windows, created together and kept for the whole run: the main window
// first, then the four dialogs, hidden until they are shown modally and reused every time.
struct Forms {
    Forms();

    TBandivo Bandivo;
    TAboutBox AboutBox{&Bandivo};
    TColourSelector ColourSelector{&Bandivo};
    TToleranceSelector ToleranceSelector{&Bandivo};
    TSetupBox SetupBox{&Bandivo};
};
