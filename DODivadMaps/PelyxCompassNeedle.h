#pragma once

#include "Platform/UI/Shape.h"

// The compass's needle: a diamond 0.58 of the shorter side long and 0.19 wide, split at its
// waist into a north half (pointing up) and a south half; `both` is the whole outline.
class PelyxCompassNeedle : public ui::Shape {
public:
    enum class Half { north, south, both };

    explicit PelyxCompassNeedle(Half half);

    static ui::Path path(const ui::Rect& rect, Half half);
};
