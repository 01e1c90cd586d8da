#pragma once

#include <QPainterPath>
#include <QRectF>

namespace render {

// Outlines of the rounded shapes the display list names.
class ShapePaths {
public:
    // A rounded rectangle with continuous corners: the curvature grows smoothly from the
    // straight edge into the corner (three cubic segments reaching 1.53 radius along each
    // edge) instead of jumping onto a circular arc. When the rectangle is too small for that
    // reach, the corner becomes a circular arc of the largest radius that fits.
    static QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

    // A rounded rectangle with circular corners, the radius limited to half the shorter side.
    static QPainterPath circularRoundedRect(const QRectF& rect, double radius);

    // A capsule: half circles on the shorter sides.
    static QPainterPath capsule(const QRectF& rect);

    // How far a continuous corner reaches along each edge, in radii.
    static constexpr double continuousReach = 1.52866483;
};

}  // namespace render
