#pragma once

// Whether two display-list operations draw the same: their words (kinds, names, texts, flags)
// equal to the letter, their numbers (lengths, colours, transforms) within a tolerance, since
// the order of additions differs between a layout made in place and one made whole.

#include "Platform/UI/DisplayList.h"

namespace ui::detail {

// Far below what a screen shows, far above what adding the same lengths in another order
// leaves behind.
inline constexpr double comparisonTolerance = 1e-4;

// Whether `a` and `b` differ by at most comparisonTolerance; NaN is close to NaN alone.
bool isClose(double a, double b);

bool isSameOperation(const display::Operation& a, const display::Operation& b);

}  // namespace ui::detail
