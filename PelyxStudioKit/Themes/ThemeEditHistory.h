#pragma once

// Undo and redo for the theme editor: a plain value holding whole themes, not commands, so an
// undo restores a complete earlier version. The undo stack keeps the 100 most recent versions;
// an edit that changes nothing records nothing. Edits of one gesture that writes many values
// (a colour picked through every value its picker passes) name a run: an edit that continues
// the run of the edit just before it replaces that edit's result instead of adding a step, so
// the whole gesture is one undo step; any other edit, an undo, a redo or a revert ends the run.

#include <functional>
#include <string>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"

class ThemeEditHistory {
public:
    static constexpr std::size_t maximumUndoDepth = 100;

    explicit ThemeEditHistory(PelyxTheme theme);

    const PelyxTheme& current() const { return currentTheme; }
    const std::vector<PelyxTheme>& undoStack() const { return undos; }  // oldest first
    const std::vector<PelyxTheme>& redoStack() const { return redos; }  // next redo last
    const PelyxTheme& original() const { return originalTheme; }

    bool canUndo() const { return !undos.empty(); }
    bool canRedo() const { return !redos.empty(); }
    bool hasChanges() const { return currentTheme != originalTheme; }

    // Runs the edit on a copy of the current theme; when the copy differs, the old version is
    // pushed for undo (dropping the oldest above 100) and the redo stack is emptied. Within a
    // run (`run` not empty and equal to the previous edit's), the copy replaces the current
    // version, and a run that comes back to where it started leaves no step at all.
    void apply(const std::function<void(PelyxTheme&)>& edit, const std::string& run = {});
    void undo();
    void redo();
    // Returns to the theme as opened, as an edit that can itself be undone; nothing when there
    // is no change.
    void revert();

    friend bool operator==(const ThemeEditHistory&, const ThemeEditHistory&) = default;

private:
    void replaceCurrent(PelyxTheme changed);
    // Makes the last version of `from` current, keeping the current one on `to`.
    void step(std::vector<PelyxTheme>& from, std::vector<PelyxTheme>& to);

    PelyxTheme currentTheme;
    std::vector<PelyxTheme> undos;
    std::vector<PelyxTheme> redos;
    PelyxTheme originalTheme;
    std::string lastRun;  // the run the last edit belongs to; empty when it ended
};
