#pragma once

class QLineEdit;
class QString;

// What a screen reader learns of the program from the web page it runs in, where it runs in a
// browser (PageAccessibility_wasm.cpp): Qt's platform there draws the windows on a canvas and
// gives the page's accessibility tree nothing of them, so the page itself carries, outside the
// canvas, the program's name and description, the value field's text and every announcement.
// Elsewhere the platform's own bridge reads the program's accessible objects, and these do
// nothing (PageAccessibility_plain.cpp).
namespace PageAccessibility {

// Whether a screen reader follows the focus into the program's controls and reads them itself,
// as on a desktop; in a page it reads only what the page tells it.
[[nodiscard]] bool ScreenReaderFollowsFocus();

// The program's name and what it shows, in the user's language.
void DescribeProgram(const QString& name, const QString& description);

// The field's text, under the caption given, from now on as it changes.
void FollowValue(QLineEdit& field, const QString& caption);

// What a screen reader says after a change.
void Announce(const QString& text);

} // namespace PageAccessibility
