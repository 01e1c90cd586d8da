#pragma once

// A point in a unit square, (0, 0) the top-leading corner and (1, 1) the bottom-trailing one:
// anchors of scale and rotation effects and end points of gradients.

namespace ui {

struct UnitPoint {
    double x = 0.5;
    double y = 0.5;

    static const UnitPoint zero, center, leading, trailing, top, bottom, topLeading, topTrailing, bottomLeading,
        bottomTrailing;

    friend constexpr bool operator==(UnitPoint, UnitPoint) = default;
};

inline constexpr UnitPoint UnitPoint::zero{0, 0};
inline constexpr UnitPoint UnitPoint::center{0.5, 0.5};
inline constexpr UnitPoint UnitPoint::leading{0, 0.5};
inline constexpr UnitPoint UnitPoint::trailing{1, 0.5};
inline constexpr UnitPoint UnitPoint::top{0.5, 0};
inline constexpr UnitPoint UnitPoint::bottom{0.5, 1};
inline constexpr UnitPoint UnitPoint::topLeading{0, 0};
inline constexpr UnitPoint UnitPoint::topTrailing{1, 0};
inline constexpr UnitPoint UnitPoint::bottomLeading{0, 1};
inline constexpr UnitPoint UnitPoint::bottomTrailing{1, 1};

}  // namespace ui
