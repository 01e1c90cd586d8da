#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DODivadNavigation/PelyxTabDestination.h"

// The navigation of a tab bar as a value the application owns: the selected tab and one
// path of pushed screens per tab, so each tab keeps its stack while another is shown.
// Every operation keeps the rule that no tab maps to an empty path (a tab without entry is
// at its root); writing `paths` directly can break it.
//
//   PelyxTabNavigationState<Tab, Route> state(Tab::library);
//   state.append(Route::album("Blue"));           // onto the selected tab
//   state.apply(*router.route(url));             // switch tab and stack in one step
template <class Tab, class Element>
struct PelyxTabNavigationState {
    Tab selection;
    std::unordered_map<Tab, std::vector<Element>> paths;

    // Entries with an empty path are dropped.
    explicit PelyxTabNavigationState(Tab selection, std::unordered_map<Tab, std::vector<Element>> initialPaths = {})
        : selection(std::move(selection)), paths(std::move(initialPaths)) {
        std::erase_if(paths, [](const auto& entry) { return entry.second.empty(); });
    }

    // The tab's path, empty when the tab is at its root.
    std::vector<Element> path(const Tab& tab) const {
        const auto found = paths.find(tab);
        return found == paths.end() ? std::vector<Element>{} : found->second;
    }

    // Stores the tab's path; an empty path returns the tab to its root (removes its entry).
    void setPath(std::vector<Element> path, const Tab& tab) {
        if (path.empty())
            paths.erase(tab);
        else
            paths[tab] = std::move(path);
    }

    // Pushes one screen onto the tab's path (the selected tab's when none is named).
    void append(Element element, const std::optional<Tab>& tab = std::nullopt) {
        paths[tab.value_or(selection)].push_back(std::move(element));
    }

    // Returns the tab (the selected tab when none is named) to its root.
    void popToRoot(const std::optional<Tab>& tab = std::nullopt) { paths.erase(tab.value_or(selection)); }

    // Selects the destination's tab and sets its path; the other tabs keep theirs.
    void apply(const PelyxTabDestination<Tab, Element>& destination) {
        selection = destination.tab;
        setPath(destination.path, destination.tab);
    }

    // Keeps only the paths of `tabs`; a selection outside them becomes `fallback` (which is
    // taken as given, even when it is not among `tabs`).
    void prune(const std::vector<Tab>& tabs, const Tab& fallback) {
        const auto isKept = [&tabs](const Tab& tab) { return std::find(tabs.begin(), tabs.end(), tab) != tabs.end(); };
        std::erase_if(paths, [&isKept](const auto& entry) { return !isKept(entry.first); });
        if (!isKept(selection)) selection = fallback;
    }

    friend bool operator==(const PelyxTabNavigationState&, const PelyxTabNavigationState&) = default;
};
