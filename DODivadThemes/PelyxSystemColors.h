#pragma once

#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Color.h"

// The system colour each role falls back to when a theme's palette leaves it empty: the
// accent colour for primary, accent and focusRing; the secondary label colour for secondary
// and textSecondary; red, green and orange for destructive, success and warning; the window
// and control backgrounds for background and surface; the primary label colour for
// textPrimary; the separator colour for separator. They follow the environment's colour
// scheme and contrast when resolved.
namespace PelyxSystemColors {

ui::Color color(PelyxColorToken role);

}  // namespace PelyxSystemColors
