#include "PelyxStudioKit/Themes/ThemeEditHistory.h"

ThemeEditHistory::ThemeEditHistory(PelyxTheme theme) : currentTheme(theme), originalTheme(std::move(theme)) {}

void ThemeEditHistory::replaceCurrent(PelyxTheme changed)
{
    if (undos.size() >= maximumUndoDepth)
        undos.erase(undos.begin());
    undos.push_back(std::move(currentTheme));
    redos.clear();
    currentTheme = std::move(changed);
}

void ThemeEditHistory::apply(const std::function<void(PelyxTheme&)>& edit)
{
    PelyxTheme changed = currentTheme;
    edit(changed);
    if (changed == currentTheme)
        return;
    replaceCurrent(std::move(changed));
}

void ThemeEditHistory::undo()
{
    if (undos.empty())
        return;
    redos.push_back(std::move(currentTheme));
    currentTheme = std::move(undos.back());
    undos.pop_back();
}

void ThemeEditHistory::redo()
{
    if (redos.empty())
        return;
    // No limit here: redo only gives back what undo took.
    undos.push_back(std::move(currentTheme));
    currentTheme = std::move(redos.back());
    redos.pop_back();
}

void ThemeEditHistory::revert()
{
    if (currentTheme == originalTheme)
        return;
    replaceCurrent(originalTheme);
}
