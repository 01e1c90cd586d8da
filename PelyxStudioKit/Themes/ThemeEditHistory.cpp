#include "PelyxStudioKit/Themes/ThemeEditHistory.h"

ThemeEditHistory::ThemeEditHistory(PelyxTheme theme) : currentTheme(theme), originalTheme(std::move(theme)) {}

void ThemeEditHistory::replaceCurrent(PelyxTheme changed) {
    if (undos.size() >= maximumUndoDepth) undos.erase(undos.begin());
    undos.push_back(std::move(currentTheme));
    redos.clear();
    currentTheme = std::move(changed);
}

void ThemeEditHistory::apply(const std::function<void(PelyxTheme&)>& edit, const std::string& run) {
    PelyxTheme changed = currentTheme;
    edit(changed);
    // A run is under way only once one of its edits recorded the step it continues.
    const bool continuesRun = !run.empty() && run == lastRun;
    if (!continuesRun) lastRun.clear();
    if (changed == currentTheme) return;
    if (!continuesRun) {
        replaceCurrent(std::move(changed));
        lastRun = run;
        return;
    }
    // The run's step holds the version before the run; a run back to it undoes itself.
    if (changed == undos.back()) {
        undos.pop_back();
        lastRun.clear();
    }
    currentTheme = std::move(changed);
}

void ThemeEditHistory::undo() {
    lastRun.clear();
    step(undos, redos);
}

// No limit on the undo stack here: redo only gives back what undo took.
void ThemeEditHistory::redo() {
    lastRun.clear();
    step(redos, undos);
}

void ThemeEditHistory::step(std::vector<PelyxTheme>& from, std::vector<PelyxTheme>& to) {
    if (from.empty()) return;
    to.push_back(std::move(currentTheme));
    currentTheme = std::move(from.back());
    from.pop_back();
}

void ThemeEditHistory::revert() {
    lastRun.clear();
    if (currentTheme == originalTheme) return;
    replaceCurrent(originalTheme);
}
