#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DODivadCore/PelyxHashing.h"

// One selectable row of a sidebar: the identifier the selection takes, a title shown
// verbatim, an optional SF Symbol, an optional count shown as the row's badge when it is at
// least 1, and extra search terms that are never shown. Equal and hashed by all fields.
//
//   PelyxSidebarItem<std::string>("inbox", "Inbox", "tray", 12, {"mail", "unread"})
template <class ID>
struct PelyxSidebarItem {
    PelyxSidebarItem(ID id, std::string title, std::optional<std::string> systemImage = std::nullopt,
                     std::optional<std::int64_t> badge = std::nullopt, std::vector<std::string> keywords = {})
        : title(std::move(title)),
          systemImage(std::move(systemImage)),
          badge(badge),
          keywords(std::move(keywords)),
          id_(std::move(id)) {}

    const ID& id() const { return id_; }

    std::string title;
    std::optional<std::string> systemImage;
    std::optional<std::int64_t> badge;
    std::vector<std::string> keywords;

    friend bool operator==(const PelyxSidebarItem& a, const PelyxSidebarItem& b) {
        return a.id_ == b.id_ && a.title == b.title && a.systemImage == b.systemImage && a.badge == b.badge &&
               a.keywords == b.keywords;
    }

private:
    ID id_;
};

template <class ID>
struct std::hash<PelyxSidebarItem<ID>> {
    std::size_t operator()(const PelyxSidebarItem<ID>& item) const {
        std::size_t seed = std::hash<ID>{}(item.id());
        pelyxHashCombine(seed, item.title);
        pelyxHashCombine(seed, item.systemImage);
        pelyxHashCombine(seed, item.badge);
        for (const std::string& keyword : item.keywords) pelyxHashCombine(seed, keyword);
        return seed;
    }
};
