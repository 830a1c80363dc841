#include "Page.h"

// A desktop program ends as its last window closes.
void JoinPage(QGuiApplication& /*application*/) {}
