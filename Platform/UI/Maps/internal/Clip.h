#pragma once

// Clipping of rings and lines to a convex quadrilateral (the ground a map view shows), in the
// coordinates of the Web Mercator square, before they are projected: nothing behind the camera
// of a tilted view reaches the projection, and nothing far outside the view reaches the
// rasteriser.

#include <array>
#include <vector>

#include "Platform/UI/Geometry.h"

namespace ui::detail {

class ConvexClip {
public:
    // `corners` in order around the quadrilateral, either way round.
    explicit ConvexClip(const std::array<Point, 4>& corners);

    // Whether the point is inside or on the edge.
    bool contains(Point point) const;
    // The part of a closed ring inside (Sutherland–Hodgman), into `out`; `scratch` is reused.
    void clipRing(const std::vector<Point>& ring, std::vector<Point>& out, std::vector<Point>& scratch) const;
    // The parts of a line inside, each a separate polyline with two points or more.
    void clipLine(const std::vector<Point>& line, std::vector<std::vector<Point>>& out) const;

private:
    // Signed distance-like value of `point` against edge `i`: ≥ 0 inside.
    double side(int i, Point point) const;
    std::array<Point, 4> corners_;
    double orientation_ = 1;
};

}  // namespace ui::detail
