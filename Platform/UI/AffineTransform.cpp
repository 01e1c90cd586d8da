/*
 * Builds rotations, maps rectangles to upright bounds and inverts transforms.
 */
#include "Platform/UI/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {

AffineTransform AffineTransform::rotation(Angle angle) {
    const double cosine = std::cos(angle.radians);
    const double sine = std::sin(angle.radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    // A pure translation keeps the size exactly and skips the corner work. Otherwise all four
    // corners count: a 2 by 1 rectangle at the origin, turned a quarter, becomes about {-1, 0, 1,
    // 2}.
    if (isTranslation()) return r.offsetBy(tx, ty);
    const Point corners[4] = {apply(r.origin), apply(Point{r.maxX(), r.minY()}), apply(Point{r.minX(), r.maxY()}),
                              apply(Point{r.maxX(), r.maxY()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

bool AffineTransform::invert(AffineTransform& out) const {
    const double determinant = a * d - b * c;
    // On failure out is left untouched. It must not be this same object, since fields are still
    // read after the first are written.
    if (determinant == 0 || !std::isfinite(determinant)) return false;
    const double inverse = 1.0 / determinant;
    out.a = d * inverse;
    out.b = -b * inverse;
    out.c = -c * inverse;
    out.d = a * inverse;
    out.tx = (c * ty - d * tx) * inverse;
    out.ty = (b * tx - a * ty) * inverse;
    return true;
}

}  // namespace ui
