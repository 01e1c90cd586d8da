#pragma once

// ui::MapCameraLimits: the cameras a map view accepts. Its own gestures and the positions it is
// given are brought within them: the distance into [minimumDistance, maximumDistance], the
// pitch into [0, maximumPitch], the heading into [0, 360), the centre's latitude within the
// Web Mercator square and its longitude into [−180, 180). Non-finite values take the nearest
// sensible one (the distance its maximum, angles 0, the centre 0, 0).

#include "Platform/UI/Maps/MapCamera.h"

namespace ui {

struct MapCameraLimits {
    double minimumDistance = 100;
    double maximumDistance = 40'000'000;
    double maximumPitch = 60;

    MapCamera clamped(MapCamera camera) const;
    friend bool operator==(const MapCameraLimits&, const MapCameraLimits&) = default;
};

}  // namespace ui
