#pragma once

#include <cstdint>
#include <optional>

// Whether a video can be shown: there must be a player with a current item, and the item's
// playability check decides (checking while it runs).
enum class PelyxVideoAvailability : std::uint8_t { available, checking, unavailable };

// Unavailable without a player or an item; with both, checking while `isPlayable` is unknown,
// then available or unavailable by its answer.
constexpr PelyxVideoAvailability videoAvailability(bool hasPlayer, bool hasItem, std::optional<bool> isPlayable) {
    if (!hasPlayer || !hasItem) return PelyxVideoAvailability::unavailable;
    if (!isPlayable) return PelyxVideoAvailability::checking;
    return *isPlayable ? PelyxVideoAvailability::available : PelyxVideoAvailability::unavailable;
}
