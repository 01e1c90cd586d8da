#include "DODivadNavigation/PelyxNavigationBarLayout.h"

namespace PelyxNavigationBarLayout {

int trailingCapacity(bool isCompact, bool isAccessibilitySize) {
    if (isAccessibilitySize) return 1;
    return isCompact ? 2 : 4;
}

PelyxNavigationTitleDisplay resolvedTitleDisplay(PelyxNavigationTitleDisplay display, bool first, bool second) {
    if (display == PelyxNavigationTitleDisplay::large && first && second) return PelyxNavigationTitleDisplay::inline_;
    return display;
}

}  // namespace PelyxNavigationBarLayout
