#pragma once

// A screen of a navigation container: its content under a bar that shows the title,
// subtitle, toolbar items and search field the content asked for, with a back button on
// pushed screens. A split view's column is a screen too, but it leaves the bar to a stack
// inside it (handing it the column's own bar items, such as the sidebar toggle).

#include <functional>

#include "Platform/UI/View.h"

namespace ui::navigation {

struct ScreenSpec {
    View content;
    std::function<void()> back;  // pushed screens
    bool isColumn = false;
    bool isTopmost = true;  // only the shown screen of a stack answers the back shortcut
};

View navigationScreen(ScreenSpec spec);

// Bar items a container hands to the screen inside it (leading end of its bar).
struct BarExtrasKey {
    using Value = View;
    static Value defaultValue() { return View(); }
};

}  // namespace ui::navigation
