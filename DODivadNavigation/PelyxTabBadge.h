#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

// The badge of a tab: a number of pending things (`count`) or a short label (`text`). Two
// badges are equal when they are the same kind with equal payloads. How a badge reads on
// screen is PelyxTabBadgeFormatter's concern.
class PelyxTabBadge {
public:
    static PelyxTabBadge count(std::int64_t count) { return PelyxTabBadge(count); }
    static PelyxTabBadge text(std::string text) { return PelyxTabBadge(std::move(text)); }

    // The count of a `count` badge, or null.
    const std::int64_t* countValue() const { return std::get_if<std::int64_t>(&value_); }
    // The label of a `text` badge, or null.
    const std::string* textValue() const { return std::get_if<std::string>(&value_); }

    friend bool operator==(const PelyxTabBadge&, const PelyxTabBadge&) = default;

private:
    explicit PelyxTabBadge(std::variant<std::int64_t, std::string> value) : value_(std::move(value)) {}

    std::variant<std::int64_t, std::string> value_;

    friend struct std::hash<PelyxTabBadge>;
};

template <>
struct std::hash<PelyxTabBadge> {
    std::size_t operator()(const PelyxTabBadge& badge) const {
        return std::hash<std::variant<std::int64_t, std::string>>{}(badge.value_);
    }
};
