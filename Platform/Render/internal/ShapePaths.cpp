#include "Platform/Render/internal/ShapePaths.h"

#include <QTransform>
#include <algorithm>
#include <array>

namespace render {
namespace {

// The corner at the rectangle's top-right in a frame where the corner point is the origin,
// x runs back along the top edge and y down the right edge, both in radii.
struct CornerCurve {
    QPointF control1, control2, end;
};
constexpr std::array<CornerCurve, 3> cornerCurves = {{
    {{1.08849323, 0}, {0.86840689, 0}, {0.66993427, 0.06549600}},
    {{0.43596799, 0.12982437}, {0.24596255, 0.25029084}, {0.13161634, 0.38607018}},
    {{0.02133790, 0.51842915}, {0, 1.08849323}, {0, ShapePaths::continuousReach}},
}};

}  // namespace

QPainterPath ShapePaths::continuousRoundedRect(const QRectF& rect, double radius) {
    const QRectF box = rect.normalized();
    const double half = std::min(box.width(), box.height()) / 2;
    radius = std::max(0.0, radius);
    if (radius <= 0 || half <= 0) {
        QPainterPath path;
        path.addRect(box);
        return path;
    }
    if (radius * continuousReach > half) {
        return circularRoundedRect(box, radius);
    }
    // Walk the four corners clockwise from the top-right; each corner's frame maps its local
    // (back along the incoming edge, along the outgoing edge) axes onto the rectangle.
    struct Frame {
        QPointF corner, back, along;
    };
    const std::array<Frame, 4> frames = {{
        {box.topRight(), {-1, 0}, {0, 1}},
        {box.bottomRight(), {0, -1}, {-1, 0}},
        {box.bottomLeft(), {1, 0}, {0, -1}},
        {box.topLeft(), {0, 1}, {1, 0}},
    }};
    auto at = [radius](const Frame& frame, QPointF local) {
        return frame.corner + frame.back * (local.x() * radius) + frame.along * (local.y() * radius);
    };
    QPainterPath path;
    path.moveTo(at(frames[3], {0, continuousReach}));
    for (const Frame& frame : frames) {
        path.lineTo(at(frame, {continuousReach, 0}));
        for (const CornerCurve& curve : cornerCurves) {
            path.cubicTo(at(frame, curve.control1), at(frame, curve.control2), at(frame, curve.end));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath ShapePaths::circularRoundedRect(const QRectF& rect, double radius) {
    const QRectF box = rect.normalized();
    const double limited = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, limited, limited);
    return path;
}

QPainterPath ShapePaths::capsule(const QRectF& rect) {
    const QRectF box = rect.normalized();
    return circularRoundedRect(box, std::min(box.width(), box.height()) / 2);
}

}  // namespace render
