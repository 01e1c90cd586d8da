#include "PelyxStudioKit/Themes/ThemeEditHistory.h"

ThemeEditHistory::ThemeEditHistory(PelyxTheme theme) : currentTheme(theme), originalTheme(std::move(theme)) {}

void ThemeEditHistory::replaceCurrent(PelyxTheme changed) {
    if (undos.size() >= maximumUndoDepth) undos.erase(undos.begin());
    undos.push_back(std::move(currentTheme));
    redos.clear();
    currentTheme = std::move(changed);
}

void ThemeEditHistory::apply(const std::function<void(PelyxTheme&)>& edit) {
    PelyxTheme changed = currentTheme;
    edit(changed);
    if (changed == currentTheme) return;
    replaceCurrent(std::move(changed));
}

void ThemeEditHistory::undo() { step(undos, redos); }

// No limit on the undo stack here: redo only gives back what undo took.
void ThemeEditHistory::redo() { step(redos, undos); }

void ThemeEditHistory::step(std::vector<PelyxTheme>& from, std::vector<PelyxTheme>& to) {
    if (from.empty()) return;
    to.push_back(std::move(currentTheme));
    currentTheme = std::move(from.back());
    from.pop_back();
}

void ThemeEditHistory::revert() {
    if (currentTheme == originalTheme) return;
    replaceCurrent(originalTheme);
}
