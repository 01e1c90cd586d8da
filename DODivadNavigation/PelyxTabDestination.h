#pragma once

#include <vector>

// Where a deep link leads: a tab and the path of screens to show in it, root first (an empty
// path is the tab's root).
template <class Tab, class Element>
struct PelyxTabDestination {
    Tab tab;
    std::vector<Element> path;

    friend bool operator==(const PelyxTabDestination&, const PelyxTabDestination&) = default;
};
