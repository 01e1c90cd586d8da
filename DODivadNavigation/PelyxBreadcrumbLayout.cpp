/*
 * Splits the positions of a breadcrumb into shown and hidden ranges, and lists the shown ones in
 * order.
 */
#include "DODivadNavigation/PelyxBreadcrumbLayout.h"

#include <algorithm>

PelyxBreadcrumbLayout::PelyxBreadcrumbLayout(int count, int maxVisible) {
    const int n = std::max(count, 0);
    // Empty ranges sit at the end, not at 0, so the three still join up when everything is
    // leading.
    const Range empty{n, n};
    leading = {0, n};
    hidden = empty;
    trailing = empty;
    if (maxVisible > 1) {
        if (maxVisible < n) {
            // Five crumbs with two visible split at 5 + 1 - 2 = 4: crumb 0 leads, 1 to 3 hide and
            // 4 trails.
            leading = {0, 1};
            hidden = {1, n + 1 - maxVisible};
            trailing = {n + 1 - maxVisible, n};
        }
    } else if (n >= 2) {
        // A lone crumb never gets here and stays in the leading range, as there is nothing to
        // hide.
        leading = {0, 0};
        hidden = {0, n - 1};
        trailing = {n - 1, n};
    }
}

std::vector<int> PelyxBreadcrumbLayout::visibleIndices() const {
    std::vector<int> indices;
    for (const Range& range : {leading, trailing})
        for (int position = range.lowerBound; position < range.upperBound; ++position) indices.push_back(position);
    return indices;
}
