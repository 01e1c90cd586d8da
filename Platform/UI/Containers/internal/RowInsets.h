#pragma once

// The room around a row of a list or a form box: the container's own insets, or those the row
// asks for with `.listRowInsets(...)` (wherever that sits among the row's modifiers).

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace ui::containers {

// `row` inset by its own `.listRowInsets` when it has them, else by `standard`.
View rowWithInsets(View row, EdgeInsets standard);

}  // namespace ui::containers
