/*
 * Pure rules that turn the room a bar has into a capacity and a title display.
 */
#include "DODivadNavigation/PelyxNavigationBarLayout.h"

namespace PelyxNavigationBarLayout {

int trailingCapacity(const PelyxBarRoom& room) {
    // Tested before the width, so accessibility text in a wide window gives 1, not 4.
    if (room.isAccessibilityTextSize) return 1;
    return room.isCompactWidth ? 2 : 4;
}

PelyxNavigationTitleDisplay resolvedTitleDisplay(PelyxNavigationTitleDisplay display, bool first, bool second) {
    if (display == PelyxNavigationTitleDisplay::large && first && second) return PelyxNavigationTitleDisplay::inline_;
    return display;
}

}  // namespace PelyxNavigationBarLayout
