#pragma once

// ui::MapCamera: where a map looks from. The centre coordinate is the place under the middle
// of the view; `distance` is the camera's distance from it in metres (smaller shows less of
// the world); `heading` is the direction the top of the view faces, in degrees clockwise from
// north; `pitch` is the tilt away from looking straight down, in degrees (0 is straight down).
// A map view keeps each value within its own limits when it shows the camera.

#include "Platform/UI/Maps/GeoCoordinate.h"

namespace ui {

struct MapCamera {
    GeoCoordinate centerCoordinate;
    double distance = 1'000'000;
    double heading = 0;
    double pitch = 0;

    friend bool operator==(const MapCamera&, const MapCamera&) = default;
};

}  // namespace ui
