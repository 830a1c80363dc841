#pragma once

class QWidget;

// Centres a window on its screen the first time it is shown, by its whole size with the frame
// the window manager puts round it. On X11 the frame is asked for before the window is mapped,
// so it appears in its place at once; where the window manager cannot tell, the client area is
// centred. Moving it marks its position as chosen, so later showings leave it where it was last,
// wherever the user dragged it. Call from the window's showEvent, before the base class's.
void CentreOnScreenOnce(QWidget& window);
