#pragma once

#include <vector>

#include "DODivadNavigation/PelyxBarRoom.h"
#include "DODivadNavigation/PelyxToolbarAction.h"
#include "DODivadNavigation/PelyxToolbarActionPriority.h"

// The overflow rule of toolbars and navigation bars: for a place that holds `capacity`
// controls (the overflow menu counting as one), which actions keep a button and which go
// into the menu.
//
// When every action fits, all are visible and there is no menu. Otherwise the menu takes one
// place and the `capacity - 1` actions of highest priority keep theirs (equal priorities by
// their position, earlier first); a capacity of 1 or less puts every action in the menu.
// Both lists keep the order of the input, not of the ranking.
//
//   PelyxToolbarLayout::split({normal, high, low, normal, high}, 3)   // visible {1, 4}, overflow {0, 2, 3}
namespace PelyxToolbarLayout {

// Positions into the list that was split, each list ascending; together they hold every
// position once.
struct Split {
    std::vector<int> visible;
    std::vector<int> overflow;

    bool hasOverflow() const { return !overflow.empty(); }
    friend bool operator==(const Split&, const Split&) = default;
};

// The split of a list of actions, as copies in their input order.
struct ActionSplit {
    std::vector<PelyxToolbarAction> visible;
    std::vector<PelyxToolbarAction> overflow;
};

Split split(const std::vector<PelyxToolbarActionPriority>& priorities, int capacity);
ActionSplit split(const std::vector<PelyxToolbarAction>& actions, int capacity);

// The number of controls a bar group holds when its owner sets none: 2 in a compact width or
// at an accessibility text size, 5 otherwise.
int defaultCapacity(const PelyxBarRoom& room);

}  // namespace PelyxToolbarLayout
