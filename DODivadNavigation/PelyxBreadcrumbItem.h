#pragma once

#include <optional>
#include <string>

#include "DODivadCore/PelyxHashing.h"

// One level of a breadcrumb: the identifier its selection reports, a title shown verbatim
// (never looked up) and an optional SF Symbol shown before it. Equal and hashed by all three.
//
//   PelyxBreadcrumbItem<int>(0, "Home", "house")
template <class ID>
struct PelyxBreadcrumbItem {
    PelyxBreadcrumbItem(ID id, std::string title, std::optional<std::string> systemImage = std::nullopt)
        : title(std::move(title)), systemImage(std::move(systemImage)), id_(std::move(id)) {}

    const ID& id() const { return id_; }

    std::string title;
    std::optional<std::string> systemImage;

    friend bool operator==(const PelyxBreadcrumbItem& a, const PelyxBreadcrumbItem& b) {
        return a.id_ == b.id_ && a.title == b.title && a.systemImage == b.systemImage;
    }

private:
    ID id_;
};

template <class ID>
struct std::hash<PelyxBreadcrumbItem<ID>> {
    std::size_t operator()(const PelyxBreadcrumbItem<ID>& item) const {
        std::size_t seed = std::hash<ID>{}(item.id());
        pelyxHashCombine(seed, item.title);
        pelyxHashCombine(seed, item.systemImage);
        return seed;
    }
};
