#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <optional>

#include "Platform/UI/Path.h"

namespace render {

// Antialiased filling of outlines made only of straight lines, much faster than the painter
// for outlines of thousands of points spread over a large part of the frame (a map's land
// and lakes): each edge adds its signed area to the pixels it crosses, and one pass along
// each row sums them into the winding number, whose fractional part at an edge is the
// pixel's coverage. Non-zero and even-odd rules; open subpaths are closed, as fills close
// them. Main thread only (one accumulation buffer is kept between calls).
class PolygonFiller {
public:
    // The box `path` mapped by `transform` spans, in exact pixel coordinates, when it is lines
    // only (no curves) and so can be filled here; found in one walk over its points, which
    // the fills below take rather than walk them again.
    static std::optional<QRectF> extentOfLines(const ui::Path& path, const QTransform& transform);
    // The pixels an outline spanning `extent` reaches, within `bounds`.
    static QRect area(const QRectF& extent, const QRect& bounds);

    // Fills `path`, mapped by `transform` (a scale and a translation, no rotation) into
    // pixels of `target` (premultiplied ARGB32), with `color` (premultiplied), over what is
    // there, touching only pixels inside `bounds`. `extent` is what extentOfLines gives.
    static void fill(QImage& target, const ui::Path& path, const QTransform& transform, const QRectF& extent,
                     bool isEvenOdd, std::uint32_t color, const QRect& bounds);

    // Strokes the lines of `path` `width` pixels wide in the same way, with round caps and
    // joins: each pixel takes the share of it within half the width of a subpath's line (see
    // ThinLineStroker); where subpaths cross, their shares add up to at most whole.
    static void strokeThin(QImage& target, const ui::Path& path, const QTransform& transform, const QRectF& extent,
                           double width, std::uint32_t color, const QRect& bounds);
};

}  // namespace render
