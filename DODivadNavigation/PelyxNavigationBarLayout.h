#pragma once

#include "DODivadNavigation/PelyxBarRoom.h"
#include "DODivadNavigation/PelyxNavigationTitleDisplay.h"

// The navigation bar's sizing rules.
namespace PelyxNavigationBarLayout {

// The trailing actions' capacity (the overflow menu counting as one): 1 at an accessibility
// text size, else 2 in a compact width, else 4. The leading end always holds 1.
int trailingCapacity(const PelyxBarRoom& room);

// A large title falls back to inline when both conditions hold; other displays stay. Nothing
// calls it on this desktop platform, where titles are always inline.
PelyxNavigationTitleDisplay resolvedTitleDisplay(PelyxNavigationTitleDisplay display, bool first, bool second);

}  // namespace PelyxNavigationBarLayout
