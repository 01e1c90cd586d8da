#pragma once

#include "Platform/UI/Shape.h"

// The compass's four cardinal marks: separate short strokes from 0.36 to 0.41 of the shorter
// side from the centre, at north, east, south and west (an open outline, for stroking).
class PelyxCompassTicks : public ui::Shape {
public:
    PelyxCompassTicks();

    static ui::Path path(const ui::Rect& rect);
};
