#include "Platform/UI/Maps/internal/CameraMoves.h"

#include <cmath>

#include "Platform/UI/Maps/MapViewport.h"
#include "Platform/UI/Maps/WebMercator.h"

namespace ui::detail {

MapCamera panned(const MapCamera& camera, Size size, Point from, Point to) {
    const MapViewport viewport(camera, size);
    const std::optional<Point> a = viewport.unproject(from);
    const std::optional<Point> b = viewport.unproject(to);
    if (!a || !b) return camera;
    const Point center = viewport.center();
    MapCamera moved = camera;
    moved.centerCoordinate = WebMercator::unproject({center.x + a->x - b->x, center.y + a->y - b->y});
    // The map keeps its scale, so the ground stays under the pointer; the camera's distance
    // for that scale changes with the latitude, as the square stretches towards the poles.
    moved.distance = MapViewport::distanceFor(viewport.scale(), moved.centerCoordinate.latitude, size.height);
    return moved;
}

MapCamera zoomed(const MapCamera& camera, Size size, double factor, std::optional<Point> anchor) {
    if (!(factor > 0) || !std::isfinite(factor)) return camera;
    MapCamera moved = camera;
    moved.distance = camera.distance / factor;
    if (!anchor) return moved;
    const MapViewport viewport(camera, size);
    const std::optional<Point> ground = viewport.unproject(*anchor);
    if (!ground) return moved;
    // The anchor's ground stays put: the centre moves towards it by the part of the way that
    // the zoom takes away.
    const Point center = viewport.center();
    moved.centerCoordinate = WebMercator::unproject(
        {ground->x + (center.x - ground->x) / factor, ground->y + (center.y - ground->y) / factor});
    return moved;
}

MapCamera interpolated(const MapCamera& from, const MapCamera& to, double t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    const Point a = WebMercator::project(from.centerCoordinate);
    Point b = WebMercator::project(to.centerCoordinate);
    // Across the antimeridian the short way round.
    if (b.x - a.x > 0.5) b.x -= 1;
    if (a.x - b.x > 0.5) b.x += 1;
    MapCamera camera;
    camera.centerCoordinate = WebMercator::unproject({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    camera.distance = from.distance > 0 && to.distance > 0 ? from.distance * std::pow(to.distance / from.distance, t)
                                                           : from.distance + (to.distance - from.distance) * t;
    double turn = std::fmod(to.heading - from.heading, 360.0);
    if (turn >= 180) turn -= 360;
    if (turn < -180) turn += 360;
    camera.heading = from.heading + turn * t;
    camera.pitch = from.pitch + (to.pitch - from.pitch) * t;
    return camera;
}

}  // namespace ui::detail
