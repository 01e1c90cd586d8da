#pragma once

#include <array>
#include <concepts>
#include <optional>

// How much a toolbar action wants to stay visible when its bar is short of room: the
// highest-priority actions keep their buttons and the others move into the overflow menu.
// Priorities compare by their raw values (low 0 < normal 1 < high 2).
enum class PelyxToolbarActionPriority { low = 0, normal = 1, high = 2 };

inline constexpr std::array<PelyxToolbarActionPriority, 3> pelyxToolbarActionPriorities{
    PelyxToolbarActionPriority::low, PelyxToolbarActionPriority::normal, PelyxToolbarActionPriority::high};

constexpr int rawValue(PelyxToolbarActionPriority priority) { return static_cast<int>(priority); }

// The priority of raw value 0, 1 or 2; none for any other integer.
//
//   fromRawValue<PelyxToolbarActionPriority>(2)   // high
template <class Enum>
requires std::same_as<Enum, PelyxToolbarActionPriority>
constexpr std::optional<Enum> fromRawValue(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<Enum>(raw);
}
