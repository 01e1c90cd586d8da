/*
 * Converts between coordinates in degrees and points of the unit square, and gives the square's
 * ground size at a latitude.
 */
#include "Platform/UI/Maps/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::WebMercator {

namespace {
constexpr double degrees = std::numbers::pi / 180;
}  // namespace

Point project(GeoCoordinate coordinate) {
    const double latitude = std::clamp(coordinate.latitude, -maximumLatitude, maximumLatitude) * degrees;
    const double x = coordinate.longitude / 360 + 0.5;
    // At latitude 0 the tangent is 1 and its logarithm 0, so the equator lands on y = 0.5.
    const double y = 0.5 - std::log(std::tan(std::numbers::pi / 4 + latitude / 2)) / (2 * std::numbers::pi);
    return {x, std::clamp(y, 0.0, 1.0)};
}

GeoCoordinate unproject(Point point) {
    // Subtracting the floor wraps negative values too: −0.25 becomes 0.75, which is longitude 90.
    double x = point.x - std::floor(point.x);
    const double y = std::clamp(point.y, 0.0, 1.0);
    const double latitude =
        (2 * std::atan(std::exp((0.5 - y) * 2 * std::numbers::pi)) - std::numbers::pi / 2) / degrees;
    // The east edge of the square is the antimeridian too: show it as 180, not −180.
    if (x == 0 && point.x > 0) x = 1;
    return {latitude, (x - 0.5) * 360};
}

double metresPerUnit(double latitude) {
    const double clamped = std::clamp(latitude, -maximumLatitude, maximumLatitude);
    // Parallels shrink with the cosine: at 60° a unit spans half its equatorial length.
    return earthCircumference * std::cos(clamped * degrees);
}

}  // namespace ui::WebMercator
