#pragma once

// The look of a list row's swipe actions: each button filled edge to edge of the row's height
// with its colour (red for a destructive one, else the button's tint, grey without), its label
// white.

#include "Platform/UI/Button.h"

namespace ui::containers {

struct SwipeActionStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

}  // namespace ui::containers
