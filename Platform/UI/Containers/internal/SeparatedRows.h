#pragma once

// Rows one under another at the full width, with a hairline between neighbours (indented at
// the leading edge): the inside of a form section's box.

#include "Platform/UI/View.h"

namespace ui::containers {

View separatedRows(View rows, double leadingInset);

}  // namespace ui::containers
