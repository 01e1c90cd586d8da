#pragma once

// One picture of the kit's navigation components, each in a small window over a colourful
// backdrop, for screenshots a person looks at and for the frame-time benchmark.

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace navigation_sheet {

// The size the sheet is laid out for, in points.
inline constexpr ui::Size sheetSize{1280, 800};

// The navigation bar, toolbar, tab bar (with a page pushed in its Library tab), sidebar
// (Inbox selected) and breadcrumbs at three widths.
ui::View navigationSheet();

}  // namespace navigation_sheet
