#pragma once

class QColor;
class QLabel;

// Gives a label a text colour of its own. Where that colour would not stand out from the window
// behind it (navy on a dark palette), the label shows it lightened just enough to be read.
void SetTextColour(QLabel& label, const QColor& colour);
