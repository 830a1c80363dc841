#pragma once

#include <functional>
#include <optional>

class QDialog;

// One modal window of the program at a time. Every handler that opens a modal window, the
// selection dialogs, the About box and the warnings alike, goes through ExecAlone.
//
// A second one could otherwise open inside the first one's event loop: an accelerator or a
// screen reader's press on a band arrives while a dialog is showing. The dialog underneath
// would then be left with a preselection or a resistor state that nobody chose.

// True while a modal window of the program is open.
[[nodiscard]] bool AnyModalWindowOpen();

// Unless a modal window is already open: runs prepare (the preselection, say), shows the
// dialog modally and returns its result. Otherwise does neither and returns nothing.
std::optional<int> ExecAlone(QDialog& dialog, const std::function<void()>& prepare = {});
