#pragma once

// The resistor colour code, free of any user-interface toolkit: the tables, the lookups between
// colours and meanings, and the rules that keep the band colours, the value text and the
// tolerance figure in step.

#include "lookups.h"
#include "resistor.h"
#include "resistorcontrols.h"
#include "tables.h"
