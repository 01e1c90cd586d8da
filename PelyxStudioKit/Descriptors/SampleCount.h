#pragma once

// How many of a fixed list of sample items an inspector count selects: the count cut toward
// zero, none for a count below 1 (or not a number), the whole list beyond its length.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

inline std::size_t sampleCount(double count, std::size_t available) {
    if (!(count >= 1)) return 0;
    return static_cast<std::size_t>(std::min(std::trunc(count), static_cast<double>(available)));
}

// The first sampleCount(count, items.size()) items, in list order.
template <class Items>
auto firstSampleItems(const Items& items, double count) {
    using Item = typename Items::value_type;
    const std::size_t selected = sampleCount(count, items.size());
    return std::vector<Item>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(selected));
}
