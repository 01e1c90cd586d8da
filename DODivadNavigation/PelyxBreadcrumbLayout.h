#pragma once

#include <vector>

// Which crumbs of a breadcrumb show for a largest number of visible crumbs: three adjacent
// half-open ranges of positions covering 0 up to the item count: the crumbs shown first, the
// levels hidden in the menu, and the crumbs shown last.
//
// With a maximum m above 1 the first crumb and the last m − 1 stay (all of them when they
// fit); with a maximum of 1 or less only the last crumb stays and every other level hides.
//
//   PelyxBreadcrumbLayout(6, 4)   // leading 0..<1, hidden 1..<3, trailing 3..<6
struct PelyxBreadcrumbLayout {
    // Positions lowerBound ..< upperBound.
    struct Range {
        int lowerBound = 0;
        int upperBound = 0;

        bool isEmpty() const { return upperBound <= lowerBound; }
        int count() const { return isEmpty() ? 0 : upperBound - lowerBound; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    Range leading;
    Range hidden;
    Range trailing;

    // A negative count counts as 0.
    PelyxBreadcrumbLayout(int count, int maxVisible);
    PelyxBreadcrumbLayout(Range leading, Range hidden, Range trailing)
        : leading(leading), hidden(hidden), trailing(trailing) {}

    // The positions of `leading`, then those of `trailing`.
    std::vector<int> visibleIndices() const;

    friend bool operator==(const PelyxBreadcrumbLayout&, const PelyxBreadcrumbLayout&) = default;
};
