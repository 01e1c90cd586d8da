#pragma once

#include <cstdint>
#include <optional>

// Whether a video can be shown: there must be a player with a current item, and the item's
// playability check decides (checking while it runs).
enum class PelyxVideoAvailability : std::uint8_t { available, checking, unavailable };

// What the availability is decided from: the player, its current item, and the item's
// playability check (unknown while it runs).
struct PelyxVideoSource {
    bool hasPlayer = false;
    bool hasItem = false;
    std::optional<bool> isPlayable;
};

// Unavailable without a player or an item; with both, checking while `isPlayable` is unknown,
// then available or unavailable by its answer.
constexpr PelyxVideoAvailability videoAvailability(const PelyxVideoSource& source) {
    if (!source.hasPlayer || !source.hasItem) return PelyxVideoAvailability::unavailable;
    if (!source.isPlayable) return PelyxVideoAvailability::checking;
    return *source.isPlayable ? PelyxVideoAvailability::available : PelyxVideoAvailability::unavailable;
}
