/*
 * Turns a track rule, fixed or adaptive, into items for a lazy grid and into a track count for a
 * given width. The factories store their numbers unchecked, and gridItems and columnCount each
 * apply the limits when reading them, so the two must be kept in step.
 */
#include "DODivadData/PelyxGridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN compares false, so a NaN minimum becomes the floor.
double atLeast(double value, double floor) { return value >= floor ? value : floor; }

}  // namespace

PelyxGridLayout PelyxGridLayout::adaptive(double minimum, std::optional<double> maximum) {
    PelyxGridLayout layout;
    layout.minimum_ = minimum;
    layout.maximum_ = maximum;
    return layout;
}

PelyxGridLayout PelyxGridLayout::fixed(int count) {
    PelyxGridLayout layout;
    layout.isFixed_ = true;
    layout.count_ = count;
    return layout;
}

std::vector<ui::GridItem> PelyxGridLayout::gridItems(double spacing) const {
    if (isFixed_)
        return std::vector<ui::GridItem>(std::size_t(std::max(1, count_)),
                                         ui::GridItem::flexible(10, ui::infinity, spacing));
    const double minimum = atLeast(minimum_, 1);
    // A maximum below the minimum is raised to it: adaptive(200, 100) yields tracks of exactly
    // 200.
    const double maximum = maximum_ ? atLeast(*maximum_, minimum) : ui::infinity;
    return {ui::GridItem::adaptive(minimum, maximum, spacing)};
}

int PelyxGridLayout::columnCount(double width, double spacing) const {
    if (isFixed_) return std::max(1, count_);
    const double minimum = atLeast(minimum_, 1);
    if (!std::isfinite(width) || width <= minimum) return 1;
    const double s = atLeast(spacing, 0);
    // n tracks have n - 1 gaps, so one extra gap is added to the width before dividing. Width 450,
    // minimum 140 and spacing 10 give 460 / 150, about 3.07, hence 3.
    const double count = std::floor((width + s) / (s + minimum));
    // A quotient past the integer range (a huge width) is as many tracks as an int holds.
    return int(std::clamp(count, 1.0, double(std::numeric_limits<int>::max())));
}
