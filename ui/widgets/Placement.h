#pragma once

class QWidget;

// Centres a window on its screen the first time it is shown. Moving it marks its position as
// chosen, so later showings leave it where it was last, wherever the user dragged it.
// Call from the window's showEvent, before the base class's.
void CentreOnScreenOnce(QWidget& window);
