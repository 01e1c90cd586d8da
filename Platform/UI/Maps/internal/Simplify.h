#pragma once

// Douglas–Peucker simplification of a polyline or ring given as interleaved x, y floats: keeps
// the points that lie farther than `tolerance` from the simplified outline. The first and last
// points always stay; a closed ring (first point repeated at the end, or not) is split at its
// point farthest from the first, so its two halves simplify on their own.

#include <cstddef>
#include <vector>

namespace ui::detail {

// Appends the kept points of `count` points at `xy` to `out`.
void simplify(const float* xy, std::size_t count, double tolerance, bool isClosed, std::vector<float>& out);

}  // namespace ui::detail
