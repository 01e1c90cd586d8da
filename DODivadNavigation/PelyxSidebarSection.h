/*
 * Pairs a group of rows with an identifier that has only a getter, while the title and items stay
 * open to change, so a section can be built empty and filled afterwards.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxSidebarItem.h"

// A group of sidebar rows with an optional header shown verbatim (none: no header). Equal by
// all fields.
template <class ID>
struct PelyxSidebarSection {
    PelyxSidebarSection(std::string id, std::optional<std::string> title, std::vector<PelyxSidebarItem<ID>> items)
        : title(std::move(title)), items(std::move(items)), id_(std::move(id)) {}

    const std::string& id() const { return id_; }

    std::optional<std::string> title;
    std::vector<PelyxSidebarItem<ID>> items;

    friend bool operator==(const PelyxSidebarSection& a, const PelyxSidebarSection& b) {
        return a.id_ == b.id_ && a.title == b.title && a.items == b.items;
    }

private:
    std::string id_;
};

template <class ID>
struct std::hash<PelyxSidebarSection<ID>> {
    // Covers the same fields as operator==, so equal sections hash equally. A field added to one
    // must be added to the other if it takes part in equality.
    std::size_t operator()(const PelyxSidebarSection<ID>& section) const {
        std::size_t seed = std::hash<std::string>{}(section.id());
        pelyxHashCombine(seed, section.title);
        for (const PelyxSidebarItem<ID>& item : section.items) pelyxHashCombine(seed, item);
        return seed;
    }
};
