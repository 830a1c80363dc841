#pragma once

// The resistor colour code, free of any user-interface toolkit: the tables, the lookups between
// colours and meanings, and the rules that keep the band colours, the value text and the
// tolerance figure in step, and what the value field lets the user type and undo.

#include "lookups.h"
#include "resistor.h"
#include "resistorcontrols.h"
#include "tables.h"
#include "typing.h"
#include "valuehistory.h"
