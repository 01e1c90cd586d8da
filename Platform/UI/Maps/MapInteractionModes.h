#pragma once

// ui::MapInteractionModes: which of the user's gestures and keys move a map view: panning
// (drag, arrow keys, sideways scrolling), zooming (wheel, pinch, double click, + and −),
// rotating (twist, Option-drag sideways, Shift with ← and →) and pitching (Option-drag up
// and down, Shift with ↑ and ↓).

#include <cstdint>

namespace ui {

struct MapInteractionModes {
    std::uint8_t bits = 0;

    static const MapInteractionModes pan, zoom, rotate, pitch, all;

    constexpr MapInteractionModes() = default;
    constexpr explicit MapInteractionModes(std::uint8_t bits) : bits(bits) {}
    constexpr MapInteractionModes operator|(MapInteractionModes other) const {
        return MapInteractionModes(std::uint8_t(bits | other.bits));
    }
    constexpr bool contains(MapInteractionModes other) const { return (bits & other.bits) == other.bits; }
    friend constexpr bool operator==(MapInteractionModes, MapInteractionModes) = default;
};
inline constexpr MapInteractionModes MapInteractionModes::pan{std::uint8_t(1)};
inline constexpr MapInteractionModes MapInteractionModes::zoom{std::uint8_t(2)};
inline constexpr MapInteractionModes MapInteractionModes::rotate{std::uint8_t(4)};
inline constexpr MapInteractionModes MapInteractionModes::pitch{std::uint8_t(8)};
inline constexpr MapInteractionModes MapInteractionModes::all{std::uint8_t(15)};

}  // namespace ui
