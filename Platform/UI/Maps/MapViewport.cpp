/*
 * Converts between the Web Mercator world and points in a turned, tilted view. The constructor
 * works out the scale, the sines and cosines and the focal length once. project and unproject both
 * rest on these and are inverses, so a change to one needs the matching change in the other.
 */
#include "Platform/UI/Maps/MapViewport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/UI/Maps/WebMercator.h"

namespace ui {

namespace {

constexpr double radians = std::numbers::pi / 180;

// The distance in points at which the view's height fills the field of view. Heights under 1 count
// as 1, so an empty view does not give a focal length of 0, by which unproject would divide.
double focalLength(double viewHeight) {
    return std::max(viewHeight, 1.0) / 2 / std::tan(MapViewport::fieldOfView / 2 * radians);
}

}  // namespace

MapViewport::MapViewport(const MapCamera& camera, Size size)
    : camera_(camera),
      size_(size),
      center_(WebMercator::project(camera.centerCoordinate)),
      scale_(scaleFor(camera.distance, camera.centerCoordinate.latitude, size.height)),
      cosHeading_(std::cos(camera.heading * radians)),
      sinHeading_(std::sin(camera.heading * radians)),
      cosPitch_(std::cos(camera.pitch * radians)),
      sinPitch_(std::sin(camera.pitch * radians)),
      focal_(focalLength(size.height)) {}

Point MapViewport::project(Point world) const {
    // Turn the map by −heading (a heading of 90 puts east at the top), then look at the
    // tilted ground plane through a pinhole at the focal distance.
    const double dx = (world.x - center_.x) * scale_;
    const double dy = (world.y - center_.y) * scale_;
    const double u = dx * cosHeading_ + dy * sinHeading_;
    const double v = -dx * sinHeading_ + dy * cosHeading_;
    // Ground above the centre has a negative v and so lies deeper: with focal length 500, pitch 30
    // and v −200 the depth is 600, and k shrinks it to about 0.83.
    const double depth = focal_ - v * sinPitch_;
    const double k = focal_ / depth;
    return {size_.width / 2 + u * k, size_.height / 2 + v * cosPitch_ * k};
}

std::optional<Point> MapViewport::unproject(Point view) const {
    const double a = (view.x - size_.width / 2) / focal_;
    const double b = (view.y - size_.height / 2) / focal_;
    const double denominator = cosPitch_ + b * sinPitch_;
    // Zero is the horizon, where the line of sight runs parallel to the ground. At pitch 60 that
    // is b of about −0.58.
    if (denominator <= 1e-6) return std::nullopt;
    const double v = b * focal_ / denominator;
    const double u = a * (focal_ - v * sinPitch_);
    const double dx = u * cosHeading_ - v * sinHeading_;
    const double dy = u * sinHeading_ + v * cosHeading_;
    return Point{center_.x + dx / scale_, center_.y + dy / scale_};
}

std::array<Point, 4> MapViewport::footprint(double margin) const {
    const double left = -margin;
    const double top = -margin;
    const double right = size_.width + margin;
    const double bottom = size_.height + margin;
    const std::array<Point, 4> corners{Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}};
    std::array<Point, 4> ground;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // With the pitch limits of a map view the top corners always see the ground; should one
        // not, the corner is brought down until it does.
        Point corner = corners[i];
        std::optional<Point> seen = unproject(corner);
        while (!seen && corner.y < size_.height / 2) {
            corner.y += std::max(1.0, size_.height / 16);
            seen = unproject(corner);
        }
        ground[i] = seen.value_or(center_);
    }
    return ground;
}

// The inverse of scaleFor for the same latitude and height; the floors in both keep a zero out of
// the division.
double MapViewport::distanceFor(double scale, double latitude, double viewHeight) {
    return WebMercator::metresPerUnit(latitude) * focalLength(viewHeight) / std::max(scale, 1e-12);
}

double MapViewport::scaleFor(double distance, double latitude, double viewHeight) {
    return WebMercator::metresPerUnit(latitude) * focalLength(viewHeight) / std::max(distance, 1e-6);
}

}  // namespace ui
