#include "Platform/Render/internal/ClipSafety.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/ShapePaths.h"

namespace render {
namespace {

// The whole pixels inside `rect` (anti-aliased clip edges cover the pixels they cut partly).
QRect innerPixels(const QRectF& rect) {
    const int left = int(std::ceil(rect.left()));
    const int top = int(std::ceil(rect.top()));
    const int right = int(std::floor(rect.right()));
    const int bottom = int(std::floor(rect.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

// The rectangles wholly inside `shape` mapped by `toPixels`, exactly.
std::vector<QRectF> rectanglesInside(const ui::Path& shape, const QTransform& toPixels) {
    if (toPixels.type() > QTransform::TxScale) {
        return {};
    }
    const QRectF box = toPixels.mapRect(toQt(shape.primitiveRect()));
    switch (shape.primitive()) {
        case ui::Path::Primitive::rect: return {box};
        case ui::Path::Primitive::roundedRect: {
            // Corners stay within a square of their reach: the box without them is a cross of
            // two rectangles. A corner's curve crosses the diagonal within 0.3 of a radius of
            // both edges (0.29 for a circular one, 0.26 for a continuous one), so the box inset
            // by that much all round lies inside too, and holds what sits near a corner.
            constexpr double diagonalCrossing = 0.3;
            const double* radii = shape.primitiveRadii();
            const double radius = *std::max_element(radii, radii + 4) * std::max(toPixels.m11(), toPixels.m22());
            const double reach =
                radius *
                (shape.primitiveCornerStyle() == ui::RoundedCornerStyle::continuous ? ShapePaths::continuousReach : 1);
            const double inset = radius * diagonalCrossing;
            return {box.adjusted(reach, 0, -reach, 0), box.adjusted(0, reach, 0, -reach),
                    box.adjusted(inset, inset, -inset, -inset)};
        }
        case ui::Path::Primitive::ellipse: {
            // The largest axis-aligned rectangle inside an ellipse spans 1/sqrt(2) of each axis.
            const double insetX = box.width() * (1 - 1 / std::sqrt(2.0)) / 2;
            const double insetY = box.height() * (1 - 1 / std::sqrt(2.0)) / 2;
            return {box.adjusted(insetX, insetY, -insetX, -insetY)};
        }
        case ui::Path::Primitive::none: break;
    }
    return {};
}

}  // namespace

std::vector<QRect> ClipSafety::wholePixelsInside(const ui::Path& shape, const QTransform& toPixels) {
    std::vector<QRect> pixels;
    for (const QRectF& inside : rectanglesInside(shape, toPixels)) pixels.push_back(innerPixels(inside));
    return pixels;
}

void ClipSafety::push(const ui::Path& clip, const QTransform& toFrame) {
    std::vector<QRectF> inside = rectanglesInside(clip, toFrame);
    std::erase_if(inside, [](const QRectF& rect) { return rect.isEmpty(); });
    if (!levels.empty()) {
        std::vector<QRectF> both;
        for (const QRectF& outer : levels.back().exact) {
            for (const QRectF& inner : inside) {
                if (const QRectF common = outer.intersected(inner); !common.isEmpty()) {
                    both.push_back(common);
                }
            }
        }
        inside = std::move(both);
    }
    Level level;
    for (const QRectF& rect : inside) {
        if (const QRect pixels = innerPixels(rect); !pixels.isEmpty()) {
            level.pixels.push_back(pixels);
        }
    }
    level.exact = std::move(inside);
    levels.push_back(std::move(level));
}

void ClipSafety::pop() {
    if (!levels.empty()) {
        levels.pop_back();
    }
}

bool ClipSafety::isUnclipped(const QRect& area) const {
    if (levels.empty()) {
        return true;
    }
    const auto& inside = levels.back().pixels;
    return std::any_of(inside.begin(), inside.end(), [&area](const QRect& rect) { return rect.contains(area); });
}

bool ClipSafety::holds(const QRectF& box) const {
    if (levels.empty()) {
        return true;
    }
    const auto& inside = levels.back().exact;
    return std::any_of(inside.begin(), inside.end(), [&box](const QRectF& rect) { return rect.contains(box); });
}

}  // namespace render
