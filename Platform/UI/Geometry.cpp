/*
 * Combines and normalises rectangles by working on their edges, then converting back to origin and
 * size.
 */
#include "Platform/UI/Geometry.h"

#include <algorithm>

namespace ui {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(minX(), other.minX());
    const double top = std::max(minY(), other.minY());
    const double right = std::min(maxX(), other.maxX());
    const double bottom = std::min(maxY(), other.maxY());
    // Rectangles that merely touch also count as disjoint and give a zero size.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is skipped so that its origin cannot stretch the union.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(minX(), other.minX());
    const double top = std::min(minY(), other.minY());
    return {left, top, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - top};
}

Rect Rect::standardized() const {
    Rect r = *this;
    if (r.size.width < 0) {
        // Must precede the sign flip: x 10 with width -4 becomes x 6 with width 4.
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    return r;
}

}  // namespace ui
