/*
 * Decides which actions keep a button and which move to the overflow menu. The choice is made on
 * positions and priorities alone, then mapped back to the actions.
 */
#include "DODivadNavigation/PelyxToolbarLayout.h"

#include <algorithm>
#include <numeric>

namespace PelyxToolbarLayout {

Split split(const std::vector<PelyxToolbarActionPriority>& priorities, int capacity) {
    const int count = static_cast<int>(priorities.size());
    std::vector<int> positions(priorities.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (capacity >= count) return {positions, {}};

    // The menu takes one place of the capacity.
    const int kept = std::clamp(capacity - 1, 0, count);
    // The stable sort lets earlier actions win ties. For priorities normal, high, low, normal and
    // capacity 3, two are kept: the ranking is 1, 0, 3, 2, so 0 and 1 stay visible and 2 and 3
    // overflow.
    std::vector<int> ranking = positions;
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&priorities](int a, int b) { return priorities[a] > priorities[b]; });
    std::vector<bool> isKept(priorities.size(), false);
    for (int rank = 0; rank < kept; ++rank) isKept[ranking[rank]] = true;

    Split result;
    // Walks the original positions, not the ranking, so both lists keep the declared order.
    for (int position : positions) (isKept[position] ? result.visible : result.overflow).push_back(position);
    return result;
}

ActionSplit split(const std::vector<PelyxToolbarAction>& actions, int capacity) {
    std::vector<PelyxToolbarActionPriority> priorities;
    priorities.reserve(actions.size());
    for (const PelyxToolbarAction& action : actions) priorities.push_back(action.priority);
    const Split positions = split(priorities, capacity);
    ActionSplit result;
    for (int position : positions.visible) result.visible.push_back(actions[position]);
    for (int position : positions.overflow) result.overflow.push_back(actions[position]);
    return result;
}

int defaultCapacity(const PelyxBarRoom& room) { return room.isCompactWidth || room.isAccessibilityTextSize ? 2 : 5; }

}  // namespace PelyxToolbarLayout
