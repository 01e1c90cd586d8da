#pragma once

#include <optional>
#include <string>

// A map search result (a place, a stop, an address) as the result list shows it: an icon, a
// title with an optional subtitle and an optional short detail (a distance, an hour). Texts
// are shown as given. Equal and hashed over all five fields.
struct PelyxMapResult {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    std::string systemImage;
    std::optional<std::string> detail;

    friend bool operator==(const PelyxMapResult&, const PelyxMapResult&) = default;
};

template <>
struct std::hash<PelyxMapResult> {
    std::size_t operator()(const PelyxMapResult& result) const noexcept;
};
