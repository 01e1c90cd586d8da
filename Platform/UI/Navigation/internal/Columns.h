#pragma once

// Columns side by side with resizable dividers between them: a split view's sidebar, content
// and detail, and a view with its inspector. Fixed columns keep a width within their limits
// (the limits their content sets with `.navigationSplitViewColumnWidth` or
// `.inspectorColumnWidth`, else the column's defaults); one flexible column takes the rest.
// Dragging a divider resizes the fixed column beside it, within its limits; a column that may
// collapse closes when dragged below half its minimum.

#include <functional>
#include <vector>

#include "Platform/UI/Navigation/internal/NavigationItems.h"
#include "Platform/UI/View.h"

namespace ui::navigation {

struct ColumnSpec {
    View content;
    ColumnWidth defaults;              // used where the content sets no limit
    bool isFlexible = false;           // takes the width the fixed columns leave
    bool isShown = true;               // hidden columns keep their state but take no room
    bool growsLeading = false;         // a trailing column: its divider is on its leading side
    std::function<void()> onCollapse;  // dragged below half its minimum
};

View columns(std::vector<ColumnSpec> columns);

}  // namespace ui::navigation
