/*
 * Checks the undo and redo history of the value field. An edit is recorded as the state before it,
 * the state after it and its kind; undo and redo take the current state and hand back the one to
 * restore, or nothing. Edits of the same kind join into one step when the new one starts in the
 * state where the last one ended, except for the kind Other. Undo and clear end that joining, and
 * a new edit after undo drops what could be redone.
 */
#include "valuehistory.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace colourcode;

namespace {

// A state with the cursor at the end of the text, nothing selected, and the bands given.
ValueState At(const std::string& text, std::array<Colour, 4> bands = {})
{
    // Counts bytes, which equals characters for the ASCII texts used here.
    const int end = static_cast<int>(text.size());
    return {text, end, end, true, bands};
}

ValueState Selected(const std::string& text, std::array<Colour, 4> bands = {})
{
    ValueState state = At(text, bands);
    // The state after the program has written the text: all of it selected and the modified flag
    // clear.
    state.anchor = 0;
    state.modified = false;
    return state;
}

} // namespace

TEST(ValueHistory, StartsWithNothingToUndoOrRedo)
{
    ValueHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(At("2200")), std::nullopt);
    EXPECT_EQ(history.redo(At("2200")), std::nullopt);
}

TEST(ValueHistory, UndoGivesBackTheBandsWithTheText)
{
    // 4700K is composed from yellow, violet and green; decoded as typed it would read 4700.
    const ValueState composed = Selected("4700K", {Yellow, Violet, Green, Red});
    const ValueState shortened = At("4700", {Yellow, Violet, Red, Red});
    ValueHistory history;
    history.record(composed, shortened, EditKind::Deleting);
    EXPECT_EQ(history.undo(shortened), composed);
    EXPECT_EQ(history.redo(composed), shortened);
    // A second undo after the redo shows that a step survives the round trip with its bands.
    EXPECT_EQ(history.undo(shortened), composed);
}

TEST(ValueHistory, KeysTypedOneAfterAnotherAreOneStep)
{
    const ValueState start = Selected("2200", {Red, Red, Red, Red});
    ValueHistory history;
    // The first key replaces the selected 2200, so undoing the joined step goes past 4 and 47
    // straight back to it.
    history.record(start, At("4"), EditKind::Typing);
    history.record(At("4"), At("47"), EditKind::Typing);
    history.record(At("47"), At("47K"), EditKind::Typing);
    EXPECT_EQ(history.undo(At("47K")), start);
    EXPECT_FALSE(history.canUndo());
}

TEST(ValueHistory, AMovedCursorOrAnotherKindStartsANewStep)
{
    ValueHistory history;
    history.record(At("22"), At("220"), EditKind::Typing);
    ValueState moved = At("220");
    // The text is the same as where the last edit ended; the cursor alone differs, and that is
    // enough to start a new step.
    moved.cursor = moved.anchor = 0;
    history.record(moved, At("1220"), EditKind::Typing);
    history.record(At("1220"), At("122"), EditKind::Deleting);
    history.record(At("122"), At("1220"), EditKind::Other);
    // Same kind and an unbroken sequence, yet a step of its own: five records need five undos.
    history.record(At("1220"), At("12200"), EditKind::Other);
    EXPECT_EQ(history.undo(At("12200")), At("1220"));
    EXPECT_EQ(history.undo(At("1220")), At("122"));
    EXPECT_EQ(history.undo(At("122")), At("1220"));
    EXPECT_EQ(history.undo(At("1220")), moved);
    EXPECT_EQ(history.undo(moved), At("22"));
    EXPECT_FALSE(history.canUndo());
}

TEST(ValueHistory, DeletingKeysAreOneStepToo)
{
    ValueHistory history;
    history.record(At("2200"), At("220"), EditKind::Deleting);
    history.record(At("220"), At("22"), EditKind::Deleting);
    EXPECT_EQ(history.undo(At("22")), At("2200"));
}

TEST(ValueHistory, AnEditAfterUndoDropsWhatCouldBeRedone)
{
    ValueHistory history;
    history.record(At("22"), At("220"), EditKind::Typing);
    ASSERT_EQ(history.undo(At("220")), At("22"));
    EXPECT_TRUE(history.canRedo());
    history.record(At("22"), At("22K"), EditKind::Typing);
    EXPECT_FALSE(history.canRedo());
    // The typing after Undo does not join the step that Undo took back.
    EXPECT_EQ(history.undo(At("22K")), At("22"));
    EXPECT_FALSE(history.canUndo());
}

TEST(ValueHistory, TypingAfterUndoIsAStepOfItsOwn)
{
    ValueHistory history;
    history.record(At("2"), At("22"), EditKind::Typing);
    history.record(At("22"), At("220"), EditKind::Other);
    ASSERT_EQ(history.undo(At("220")), At("22"));
    // This starts in the very state where the first typing step ended, and with the same kind. It
    // still must not join, so two undos are needed to get back to 2.
    history.record(At("22"), At("22K"), EditKind::Typing);
    EXPECT_EQ(history.undo(At("22K")), At("22"));
    EXPECT_EQ(history.undo(At("22")), At("2"));
}

TEST(ValueHistory, ClearForgetsEverything)
{
    ValueHistory history;
    history.record(At("2"), At("22"), EditKind::Typing);
    history.record(At("22"), At("220"), EditKind::Other);
    // After one undo there is a step left to undo and one to redo, so clear has both to remove.
    ASSERT_TRUE(history.undo(At("220")).has_value());
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    // Nor does an edit after clearing join one from before it.
    history.record(At("22"), At("220"), EditKind::Other);
    EXPECT_EQ(history.undo(At("220")), At("22"));
    EXPECT_FALSE(history.canUndo());
}
