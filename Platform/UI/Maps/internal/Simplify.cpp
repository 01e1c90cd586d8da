/*
 * Thins an outline by flagging the points to keep and then copying them out in their original
 * order. simplify() flags the two ends, plus a far point for a ring, and mark() splits each
 * stretch at its farthest point until none exceeds the tolerance. Distances are compared squared,
 * which spares the square roots.
 */
#include "Platform/UI/Maps/internal/Simplify.h"

#include <cmath>
#include <utility>

namespace ui::detail {

namespace {

// Squared distance from point p to the segment a–b.
double squaredDistance(const float* p, const float* a, const float* b) {
    const double dx = double(b[0]) - a[0];
    const double dy = double(b[1]) - a[1];
    double t = 0;
    const double length = dx * dx + dy * dy;
    // Clamping measures points beyond an end to that end. When a and b coincide, t stays 0 and the
    // distance is taken to a, avoiding a division by zero.
    if (length > 0)
        t = std::fmax(0.0, std::fmin(1.0, ((double(p[0]) - a[0]) * dx + (double(p[1]) - a[1]) * dy) / length));
    const double ex = double(a[0]) + t * dx - p[0];
    const double ey = double(a[1]) + t * dy - p[1];
    return ex * ex + ey * ey;
}

// Marks the kept points between `first` and `last` (both kept already).
void mark(const float* xy, std::size_t first, std::size_t last, double squaredTolerance, std::vector<char>& kept,
          std::vector<std::pair<std::size_t, std::size_t>>& stack) {
    // An explicit stack replaces recursion, so a long outline cannot exhaust the call stack.
    stack.clear();
    stack.emplace_back(first, last);
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        double farthest = 0;
        std::size_t index = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double d = squaredDistance(xy + 2 * i, xy + 2 * from, xy + 2 * to);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // A point exactly at the tolerance is dropped. When this holds, `index` lies strictly
        // between the ends, so both halves are shorter and the loop finishes.
        if (farthest > squaredTolerance) {
            kept[index] = 1;
            stack.emplace_back(from, index);
            stack.emplace_back(index, to);
        }
    }
}

}  // namespace

void simplify(const float* xy, std::size_t count, double tolerance, bool isClosed, std::vector<float>& out) {
    if (count <= 2) {
        out.insert(out.end(), xy, xy + 2 * count);
        return;
    }
    std::vector<char> kept(count, 0);
    kept[0] = kept[count - 1] = 1;
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    const double squaredTolerance = tolerance * tolerance;
    if (isClosed) {
        std::size_t split = 0;
        // Starting below zero gives a split point even when all points coincide. Without the
        // split, a ring repeating its first point would be measured against a segment of no
        // length.
        double farthest = -1;
        for (std::size_t i = 1; i + 1 < count; ++i) {
            const double dx = double(xy[2 * i]) - xy[0];
            const double dy = double(xy[2 * i + 1]) - xy[1];
            if (dx * dx + dy * dy > farthest) {
                farthest = dx * dx + dy * dy;
                split = i;
            }
        }
        kept[split] = 1;
        mark(xy, 0, split, squaredTolerance, kept, stack);
        mark(xy, split, count - 1, squaredTolerance, kept, stack);
    } else {
        mark(xy, 0, count - 1, squaredTolerance, kept, stack);
    }
    for (std::size_t i = 0; i < count; ++i)
        if (kept[i]) out.insert(out.end(), {xy[2 * i], xy[2 * i + 1]});
}

}  // namespace ui::detail
