#pragma once

// One picture of every form and selection control in a few typical states, for screenshots
// a person looks at and for the frame-time benchmark.

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace forms_sheet {

// The size the sheet is laid out for, in points.
inline constexpr ui::Size sheetSize{1180, 760};

// Every control of the family, on the theme's background.
ui::View formsSheet();

}  // namespace forms_sheet
