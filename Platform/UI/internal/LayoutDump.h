#pragma once

// The laid-out tree as text, for tests: one line per view that takes part in layout, with
// its frame, indented by depth (transparent views such as components and environment
// modifiers are not shown; their content is).

#include <string>

#include "Platform/UI/Geometry.h"

namespace ui::detail {

class WindowState;
std::string dumpLayout(WindowState& window);

// A length as the dumps write it: six significant digits, what rounding leaves of zero as 0.
std::string dumpNumber(double value);
// A frame as the layout dump writes it: "(x, y, width, height)".
std::string dumpFrame(const Rect& frame);

}  // namespace ui::detail
