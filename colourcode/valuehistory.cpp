/*
 * Keeps undo and redo as two stacks of whole states: a step either way pops one stack and pushes
 * the caller's present state onto the other, and recording an edit empties the redo stack.
 */
#include "valuehistory.h"

#include <utility>

namespace colourcode {

namespace {

bool SameField(const ValueState& left, const ValueState& right)
{
    // The bands are left out because a recorded end state may not have its final ones yet.
    return left.text == right.text && left.cursor == right.cursor && left.anchor == right.anchor;
}

// Takes the last state of one stack, leaving the present one on the other to come back to.
std::optional<ValueState> Step(std::vector<ValueState>& from, std::vector<ValueState>& to,
                               const ValueState& present)
{
    if (from.empty()) {
        return std::nullopt;
    }
    ValueState state = std::move(from.back());
    from.pop_back();
    to.push_back(present);
    return state;
}

} // namespace

void ValueHistory::clear()
{
    undo_.clear();
    redo_.clear();
    lastEnd_.reset();
}

void ValueHistory::record(const ValueState& before, const ValueState& after, EditKind kind)
{
    const bool joins = kind != EditKind::Other && kind == lastKind_ && lastEnd_.has_value() &&
                       SameField(*lastEnd_, before) && !undo_.empty();
    // A joining edit pushes nothing, so typing 4, 7, 0 into an empty field leaves one step, back
    // to empty.
    if (!joins) {
        undo_.push_back(before);
    }
    lastEnd_ = after;
    lastKind_ = kind;
    redo_.clear();
}

std::optional<ValueState> ValueHistory::undo(const ValueState& present)
{
    // Ends the run, so typing after Undo and Redo starts a new step.
    lastEnd_.reset();
    return Step(undo_, redo_, present);
}

std::optional<ValueState> ValueHistory::redo(const ValueState& present)
{
    lastEnd_.reset();
    return Step(redo_, undo_, present);
}

} // namespace colourcode
