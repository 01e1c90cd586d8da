/*
 * Picks a menu for large text or a count outside 2 to maximumSegments: with 5, six options give a
 * menu.
 */
#include "DODivadForms/PelyxSegmentedLayout.h"

namespace PelyxSegmentedLayout {

Presentation presentation(int optionCount, bool isAccessibilitySize, int maximumSegments) {
    if (optionCount < 2 || optionCount > maximumSegments || isAccessibilitySize) return Presentation::menu;
    return Presentation::segmentedIfFits;
}

}  // namespace PelyxSegmentedLayout
