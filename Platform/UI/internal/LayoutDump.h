#pragma once

// The laid-out tree as text, for tests: one line per view that takes part in layout, with
// its frame, indented by depth (transparent views such as components and environment
// modifiers are not shown; their content is).

#include <string>

namespace ui::detail {

class WindowState;
std::string dumpLayout(WindowState& window);

}  // namespace ui::detail
