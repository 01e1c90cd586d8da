#pragma once

// One picture of the kit's buttons, containers and feedback components, side by side on a
// colourful backdrop, for screenshots a person looks at and for the frame-time benchmark.

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace component_sheet {

// The size the sheet is laid out for, in points.
inline constexpr ui::Size sheetSize{1280, 800};

// Every component of the family in a few typical configurations, on the colourful backdrop
// or on another.
ui::View componentSheet();
ui::View componentSheet(ui::View behind);

// The sheet's colourful backdrop alone, filling the space offered.
ui::View componentBackdrop();

}  // namespace component_sheet
