#pragma once

#include "Platform/UI/Shape.h"

// A map pin's bubble: a capsule (or circle) with a rounded tail of `tailHeight` points below
// its middle, pointing at the place. The body is the rectangle less the tail at the bottom;
// the tail (at most half the rectangle's height; none when 0 or less) overlaps the body so
// the two fill as one outline (non-zero).
class PelyxMapPinShape : public ui::Shape {
public:
    explicit PelyxMapPinShape(double tailHeight);

    // The outline in `rect`.
    static ui::Path path(const ui::Rect& rect, double tailHeight);
};
