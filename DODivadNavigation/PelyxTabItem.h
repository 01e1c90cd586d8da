#pragma once

#include <optional>
#include <string>

#include "DODivadCore/PelyxHashing.h"
#include "DODivadNavigation/PelyxTabBadge.h"

// One tab of a tab bar: its value (what the tab bar selects it by), a title shown verbatim,
// an SF Symbol, an optional badge, and whether it is the search tab. Equal and hashed by all
// its fields.
//
//   PelyxTabItem<std::string>("inbox", "Inbox", "tray", PelyxTabBadge::count(3))
//   PelyxTabItem<std::string>::search("search", "Search", "magnifyingglass")
template <class Tab>
struct PelyxTabItem {
    PelyxTabItem(Tab id, std::string title, std::string systemImage, std::optional<PelyxTabBadge> badge = std::nullopt)
        : title(std::move(title)), systemImage(std::move(systemImage)), badge(std::move(badge)), id_(std::move(id)) {}

    // The search tab, which has no badge.
    static PelyxTabItem search(Tab id, std::string title, std::string systemImage) {
        PelyxTabItem item(std::move(id), std::move(title), std::move(systemImage));
        item.isSearch = true;
        return item;
    }

    const Tab& id() const { return id_; }

    std::string title;
    std::string systemImage;
    std::optional<PelyxTabBadge> badge;
    bool isSearch = false;

    friend bool operator==(const PelyxTabItem&, const PelyxTabItem&) = default;

private:
    Tab id_;
};

template <class Tab>
struct std::hash<PelyxTabItem<Tab>> {
    std::size_t operator()(const PelyxTabItem<Tab>& item) const {
        std::size_t seed = std::hash<Tab>{}(item.id());
        pelyxHashCombine(seed, item.title);
        pelyxHashCombine(seed, item.systemImage);
        pelyxHashCombine(seed, item.badge);
        pelyxHashCombine(seed, item.isSearch);
        return seed;
    }
};
