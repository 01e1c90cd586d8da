#pragma once

// The size a parent proposes to a child during layout. Each axis is a number of points
// (possibly 0 or infinity) or unspecified (nullopt: "take your ideal size").

#include <optional>

#include "Platform/UI/Geometry.h"

namespace ui {

struct ProposedSize {
    std::optional<double> width;
    std::optional<double> height;

    static constexpr ProposedSize unspecified() { return {}; }
    static constexpr ProposedSize zero() { return {0.0, 0.0}; }
    static constexpr ProposedSize infinity() { return {ui::infinity, ui::infinity}; }
    static constexpr ProposedSize fixed(Size size) { return {size.width, size.height}; }

    friend constexpr bool operator==(const ProposedSize&, const ProposedSize&) = default;

    // The proposal with unspecified axes replaced by `fallback`'s.
    constexpr Size replacingUnspecified(Size fallback = {10, 10}) const {
        return {width.value_or(fallback.width), height.value_or(fallback.height)};
    }
    constexpr std::optional<double> along(Axis axis) const { return axis == Axis::horizontal ? width : height; }
};

}  // namespace ui
