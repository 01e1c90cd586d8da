#pragma once

// The camera changes a map view's gestures and keys make, and the camera between two others
// while the view animates from one to the next. Pure functions of their arguments.

#include <optional>

#include "Platform/UI/Geometry.h"
#include "Platform/UI/Maps/MapCamera.h"

namespace ui::detail {

// The camera that keeps the ground seen at `from` (a point of the view) under `to`.
MapCamera panned(const MapCamera& camera, Size size, Point from, Point to);
// The camera `factor` times closer (below 1: farther), keeping the ground under `anchor` (a
// point of the view) in place; about the centre without an anchor.
MapCamera zoomed(const MapCamera& camera, Size size, double factor, std::optional<Point> anchor = std::nullopt);
// The camera at `t` (0…1) of the way: the centre along the square, the distance geometrically,
// the heading the short way round, the pitch linearly.
MapCamera interpolated(const MapCamera& from, const MapCamera& to, double t);

}  // namespace ui::detail
