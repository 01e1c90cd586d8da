#pragma once

// One picture of the kit's AI components side by side on a colourful backdrop, for the
// screenshots a person looks at and for the frame-time benchmark.

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace ai_sheet {

// The size the sheet is laid out for, in points.
inline constexpr ui::Size sheetSize{1280, 860};

// Every AI component in a few typical configurations.
ui::View aiSheet();

}  // namespace ai_sheet
