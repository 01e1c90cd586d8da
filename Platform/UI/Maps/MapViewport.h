#pragma once

// ui::MapViewport: a camera looking at the Web Mercator square through a view of a given size,
// and the mapping between the two. The camera looks down at its centre from its distance with
// a vertical field of view of 30°, turned by its heading and tilted by its pitch, so the view's
// height spans about 0.54 × distance metres of ground at the centre when not tilted. Points of
// the view are in points with the origin at its top-left corner.
//
//   const ui::MapViewport viewport(camera, {1240, 820});
//   ui::Point onScreen = viewport.project(ui::WebMercator::project(paris));
//
// The values of the camera are taken as they are; callers clamp them first (MapCameraLimits).

#include <array>
#include <optional>

#include "Platform/UI/Geometry.h"
#include "Platform/UI/Maps/MapCamera.h"

namespace ui {

class MapViewport {
public:
    // The vertical field of view, in degrees.
    static constexpr double fieldOfView = 30;

    MapViewport(const MapCamera& camera, Size size);

    const MapCamera& camera() const { return camera_; }
    Size size() const { return size_; }
    // The camera's centre in the square.
    Point center() const { return center_; }
    // Points of the view per unit of the square, at the centre.
    double scale() const { return scale_; }
    bool isPitched() const { return sinPitch_ > 1e-9; }

    // A point of the square as a point of the view (without wrapping around the world).
    Point project(Point world) const;
    // The point of the square seen at a point of the view; none above the horizon.
    std::optional<Point> unproject(Point view) const;
    // The ground the view shows: the points of the square seen at the view's corners, grown
    // outwards by `margin` points (top-left, top-right, bottom-right, bottom-left), a convex
    // quadrilateral (a rectangle when not tilted).
    std::array<Point, 4> footprint(double margin = 0) const;

    // The camera distance (metres) at which a view of `viewHeight` points shows `scale` points
    // per unit of the square at `latitude`, and back.
    static double distanceFor(double scale, double latitude, double viewHeight);
    static double scaleFor(double distance, double latitude, double viewHeight);

private:
    MapCamera camera_;
    Size size_;
    Point center_;
    double scale_ = 1;
    double cosHeading_ = 1;
    double sinHeading_ = 0;
    double cosPitch_ = 1;
    double sinPitch_ = 0;
    double focal_ = 1;  // the distance from the eye to the view plane, in points
};

}  // namespace ui
