#pragma once

// Drawing order among layered siblings: `.zIndex(value)`, higher on top, equal values in
// view order.

#include "Platform/UI/Extension/Element.h"

namespace ui::detail {

// The z-index of a subview (0 unless it has `.zIndex`).
double zIndexOf(const Element& element);
// Renders the children of a layered container in z order.
void renderInZOrder(Element& container, RenderContext& context);

}  // namespace ui::detail
