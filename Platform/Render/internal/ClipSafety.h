#pragma once

#include <QRect>
#include <QTransform>
#include <vector>

#include "Platform/UI/Path.h"

namespace render {

// Where the clips pushed so far cannot cut: rectangles of frame pixels wholly inside all of
// them. Drawing that stays in one of them needs no clipping, so it may bypass the painter
// (sprites blended by hand). Rectangles, rounded rectangles and ellipses yield such
// rectangles; any other clip path yields none, and everything beneath it draws clipped.
class ClipSafety {
public:
    // Enters a clip: `clip` in points, `toFrame` maps it to frame pixels.
    void push(const ui::Path& clip, const QTransform& toFrame);
    // Leaves the innermost clip.
    void pop();
    // Whether drawing within `area` (frame pixels) is untouched by every clip.
    bool isUnclipped(const QRect& area) const;
    // Whether a shape within `box` (frame pixels, exact) lies inside every clip: each clip
    // lets all it covers through, even in the pixels a clip's edge cuts, so an anti-aliased
    // fill of it looks the same unclipped.
    bool holds(const QRectF& box) const;

    // Rectangles of the whole pixels `shape` covers (`toPixels` maps it to them), when it is a
    // rectangle, rounded rectangle or ellipse under a transform that keeps axes; else none.
    static std::vector<QRect> wholePixelsInside(const ui::Path& shape, const QTransform& toPixels);

private:
    // Per clip entered, the rectangles inside it and all the clips around it, exactly and as
    // whole pixels.
    struct Level {
        std::vector<QRectF> exact;
        std::vector<QRect> pixels;
    };
    std::vector<Level> levels;
};

}  // namespace render
