#pragma once

// ui::NavigationSplitView: two or three columns side by side: a sidebar, an optional content
// column and a detail column that takes the remaining width. Each column has a bar with its
// screen's title and toolbar (or leaves it to a navigation stack inside it).
//
//   ui::NavigationSplitView(visibility.binding(), sidebar, catalogList, detailStack)
//   sidebar.navigationSplitViewColumnWidth(180, 210, 260)
//
// Column widths start at their ideal and stay within their limits (sidebar 180...320 and
// content 220...450 points unless the column's content sets others); the dividers between
// columns drag them. The visibility (the caller's binding, or the view's own state) shows all
// columns, the content and detail only (double column), or the detail only; the sidebar
// toggle in the bar of the leading visible column switches between all and those, writing the
// binding. In a compact-width window only the detail shows, and the toggle lays the sidebar
// over it.

#include <cstdint>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/View.h"

namespace ui {

enum class NavigationSplitViewVisibility : std::uint8_t { automatic, all, doubleColumn, detailOnly };

class NavigationSplitView : public View {
public:
    NavigationSplitView(View sidebar, View detail);
    NavigationSplitView(View sidebar, View content, View detail);
    NavigationSplitView(Binding<NavigationSplitViewVisibility> visibility, View sidebar, View detail);
    NavigationSplitView(Binding<NavigationSplitViewVisibility> visibility, View sidebar, View content, View detail);
};

// Width limits of a split view column (or an inspector), set on the column's content.
View applyColumnWidth(const View& content, double minimum, double ideal, double maximum);
View applyColumnWidth(const View& content, double width);

}  // namespace ui
