/*
 * Brings a camera into the range a map view can show. The limits are put in order before use,
 * because std::clamp needs a lower bound that is not above the upper one.
 */
#include "Platform/UI/Maps/MapCameraLimits.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Maps/WebMercator.h"

namespace ui {

namespace {

// Reduces a value into [0, period): −30 with 360 gives 330. The last check is needed because a
// tiny negative remainder plus the period can round up to the period itself.
double wrapped(double value, double period) {
    if (!std::isfinite(value)) return 0;
    double result = std::fmod(value, period);
    if (result < 0) result += period;
    return result >= period ? 0 : result;
}

}  // namespace

MapCamera MapCameraLimits::clamped(MapCamera camera) const {
    const double lowest = std::isfinite(minimumDistance) && minimumDistance > 0 ? minimumDistance : 1;
    const double highest = std::isfinite(maximumDistance) && maximumDistance > lowest ? maximumDistance : lowest;
    camera.distance = std::isfinite(camera.distance) ? std::clamp(camera.distance, lowest, highest) : highest;
    const double steepest = std::clamp(std::isfinite(maximumPitch) ? maximumPitch : 0.0, 0.0, 60.0);
    camera.pitch = std::isfinite(camera.pitch) ? std::clamp(camera.pitch, 0.0, steepest) : 0;
    camera.heading = wrapped(camera.heading, 360);
    GeoCoordinate& center = camera.centerCoordinate;
    center.latitude = std::isfinite(center.latitude)
                          ? std::clamp(center.latitude, -WebMercator::maximumLatitude, WebMercator::maximumLatitude)
                          : 0;
    // 190 becomes 370, wraps to 10 and ends as −170.
    center.longitude = wrapped(center.longitude + 180, 360) - 180;
    return camera;
}

}  // namespace ui
