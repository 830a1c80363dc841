#pragma once

// Undo and Redo for the value field. Each step gives back a whole state the user saw: the text
// with its cursor and selection, and the band colours drawn with it. Bringing back the text alone
// would not do: a composed value such as 4700K reads as 4700 when decoded as typed, and the
// bands would then disagree with the text.

#include "tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace colourcode {

struct ValueState {
    std::string text; // UTF-8
    // Positions as the field counts them; the anchor is the other end of the selection, the
    // cursor itself when nothing is selected.
    int cursor = 0;
    int anchor = 0;
    // Whether the text is the user's own edit rather than one the program wrote.
    bool modified = false;
    std::array<Colour, 4> bands{};

    friend bool operator==(const ValueState& left, const ValueState& right)
    {
        return left.text == right.text && left.cursor == right.cursor &&
               left.anchor == right.anchor && left.modified == right.modified &&
               left.bands == right.bands;
    }
};

// Keys typed one after another make one step of the history, and so do keys that delete one
// after another; anything else is a step of its own.
enum class EditKind : std::uint8_t { Typing, Deleting, Other };

class ValueHistory {
public:
    // Forgets every step: a text the program writes starts the history anew.
    void clear();

    // Notes an edit of the user's, from the state before it to the one after it (whose bands need
    // not be known yet). A typing or deleting edit joins the step before it when that step was of
    // the same kind and ended where this one starts, text, cursor and selection alike. Clears
    // what could be redone.
    void record(const ValueState& before, const ValueState& after, EditKind kind);

    // The state to go back to from the present one, which Redo then returns to; nothing when
    // there is nothing to undo.
    [[nodiscard]] std::optional<ValueState> undo(const ValueState& present);
    // The state that Undo left, from the present one; nothing when there is nothing to redo.
    [[nodiscard]] std::optional<ValueState> redo(const ValueState& present);

    [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const { return !redo_.empty(); }

private:
    std::vector<ValueState> undo_;
    std::vector<ValueState> redo_;
    // Where the last recorded edit ended, and its kind, while a further edit may still join it.
    std::optional<ValueState> lastEnd_;
    EditKind lastKind_ = EditKind::Other;
};

} // namespace colourcode
