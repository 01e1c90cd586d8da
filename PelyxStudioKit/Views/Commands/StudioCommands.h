#pragma once

// The studio's two menus, acting on the model of the focused window:
// - "Go": one item per section, Ctrl+1 ... Ctrl+6;
// - "Preview": "Next theme" and "Previous theme" (Ctrl+Shift+] and Ctrl+Shift+[), the light,
//   dark and system appearances (Ctrl+Shift+L, D, 0) and the simulated Reduce Transparency and
//   Reduce Motion switches (Ctrl+Shift+T, M).
// The platform's Command-Option combinations become Ctrl+Shift here, since desktops keep
// Ctrl+Alt for locking the screen, terminals and workspaces. Every item is disabled while no
// studio window has focus. Titles are looked up in the interface language.

#include <vector>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Commands.h"

struct StudioCommands {
    std::vector<ui::CommandMenu> body(const ui::FocusedValues& focused) const;
};

// Moves the window's preview theme by `step` through the built-in themes, the custom themes in
// library order and the example themes, wrapping at both ends. Nothing happens when the
// current preview theme is in none of them.
void stepPreviewTheme(StudioModel& model, int step);
