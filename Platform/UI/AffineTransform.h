#pragma once

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Composition with
// `concatenating(other)` applies this transform first, then `other`.

#include "Platform/UI/Angle.h"
#include "Platform/UI/Geometry.h"

namespace ui {

struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(Angle angle);

    friend constexpr bool operator==(const AffineTransform&, const AffineTransform&) = default;
    constexpr bool isIdentity() const { return *this == AffineTransform{}; }
    // Whether the transform only translates (no scale, rotation or skew).
    constexpr bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }

    // This transform followed by `other`.
    constexpr AffineTransform concatenating(const AffineTransform& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle holding the transformed rectangle.
    Rect apply(const Rect& r) const;
    // The inverse, or nothing when the transform is singular.
    bool invert(AffineTransform& out) const;
};

}  // namespace ui
