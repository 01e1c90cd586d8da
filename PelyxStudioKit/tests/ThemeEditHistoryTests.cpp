/*
 * Follows a theme through edits, undo, redo and revert, and checks the undo and redo stacks around
 * the current version. An edit is a function that changes the theme in place; edits given the same
 * run name, such as "primary", one after the other join into a single undo step. The tests mostly
 * use the theme's name as a version label, so the name tells which version is current.
 */
#include "PelyxStudioKit/Themes/ThemeEditHistory.h"

#include <gtest/gtest.h>

namespace {

// The edit owns its copy of the name, so it can be applied after the argument is gone.
auto renamed(std::string name) {
    return [name = std::move(name)](PelyxTheme& theme) { theme.name = name; };
}

TEST(ThemeEditHistoryTests, KeepsTheHundredMostRecentVersions) {
    ThemeEditHistory history(PelyxTheme("mine", "v0"));
    for (int edit = 1; edit <= 101; ++edit) history.apply(renamed(std::string(1, 'v').append(std::to_string(edit))));
    // The stack holds the version before each edit: v0 to v100 after 101 edits, of which the
    // oldest, v0, was dropped.
    EXPECT_EQ(history.undoStack().size(), 100u);
    EXPECT_EQ(history.undoStack().front().name, "v1");
    for (int undo = 0; undo < 100; ++undo) history.undo();
    EXPECT_EQ(history.current().name, "v1");
    EXPECT_FALSE(history.canUndo());
    // With nothing left to undo, the call changes neither the theme nor the redo stack.
    history.undo();
    EXPECT_EQ(history.current().name, "v1");
    EXPECT_EQ(history.redoStack().size(), 100u);
}

TEST(ThemeEditHistoryTests, EditThatChangesNothingKeepsTheRedo) {
    ThemeEditHistory history(PelyxTheme("mine", "v0"));
    history.apply(renamed("v1"));
    history.undo();
    // The theme is already v0, so this records no step and the redo to v1 stays.
    history.apply(renamed("v0"));
    EXPECT_TRUE(history.canRedo());
    EXPECT_FALSE(history.canUndo());
    history.redo();
    EXPECT_EQ(history.current().name, "v1");

    history.undo();
    history.apply(renamed("v2"));
    EXPECT_FALSE(history.canRedo());
}

TEST(ThemeEditHistoryTests, TheEditsOfOneRunAreOneStep) {
    ThemeEditHistory history(PelyxTheme("mine", "v0"));
    history.apply(renamed("v1"));
    // The first write records v1 and the four after it only replace the current version, so the
    // stack is v0 and v1.
    for (const char* typed : {"#3", "#33", "#336", "#3366", "#33669"}) history.apply(renamed(typed), "primary");
    EXPECT_EQ(history.undoStack().size(), 2u);
    history.undo();
    EXPECT_EQ(history.current().name, "v1");
    history.redo();
    EXPECT_EQ(history.current().name, "#33669");

    // An undo, a redo, another run or a plain edit ends the run: the next write is a new step.
    for (const auto& end : std::vector<std::function<void()>>{
             [&] { history.apply(renamed("plain")); },
             [&] { history.apply(renamed("accent"), "accent"); },
             [&] {
                 history.undo();
                 history.redo();
             },
         }) {
        end();
        const std::size_t steps = history.undoStack().size();
        // The step count makes the name differ from the current one; a write that changed nothing
        // would record no step.
        history.apply(renamed("again " + std::to_string(steps)), "primary");
        EXPECT_EQ(history.undoStack().size(), steps + 1);
    }
}

TEST(ThemeEditHistoryTests, ARunThatChangesNothingAtFirstOrComesBackLeavesNoStep) {
    ThemeEditHistory history(PelyxTheme("mine", "v0"));
    history.apply(renamed("v0"), "primary");  // the picker opens on the colour it shows
    history.apply(renamed("v1"), "primary");
    EXPECT_EQ(history.undoStack().size(), 1u) << "the first change of the run records its step";
    // Back at the version the run started from, its step is taken off the stack again.
    history.apply(renamed("v0"), "primary");
    EXPECT_FALSE(history.canUndo());
    history.apply(renamed("v2"), "primary");
    EXPECT_EQ(history.undoStack().size(), 1u);
    history.undo();
    EXPECT_EQ(history.current().name, "v0");
}

TEST(ThemeEditHistoryTests, FreshHistoryHasNothingToUndoOrRedo) {
    const ThemeEditHistory fresh(PelyxTheme("mine", "v0"));
    ThemeEditHistory history = fresh;
    history.undo();
    history.redo();
    EXPECT_EQ(history, fresh);
    EXPECT_FALSE(history.hasChanges());
}

TEST(ThemeEditHistoryTests, RevertIsAnEditThatCanBeUndone) {
    ThemeEditHistory history(PelyxTheme("mine", "v0"));
    history.apply(renamed("v1"));
    history.apply([](PelyxTheme& theme) { theme.hapticsEnabled = false; });
    history.revert();
    EXPECT_EQ(history.current(), history.original());
    EXPECT_FALSE(history.hasChanges());
    // One undo brings back the results of both earlier edits, so the revert was a single step.
    history.undo();
    EXPECT_EQ(history.current().name, "v1");
    EXPECT_FALSE(history.current().hapticsEnabled);
    history.redo();
    const ThemeEditHistory reverted = history;
    // The theme is already the original, so a second revert leaves the history as it was.
    history.revert();
    EXPECT_EQ(history, reverted);
}

}  // namespace
