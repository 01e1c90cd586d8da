#pragma once

// The Web Mercator projection of the map view: the world as a square of side 1, x from the
// antimeridian in the west (0) to the east (1), y from the north edge (0) to the south (1).
// Latitudes beyond ±maximumLatitude lie outside the square and are clamped to its edges.

#include "Platform/UI/Geometry.h"
#include "Platform/UI/Maps/GeoCoordinate.h"

namespace ui::WebMercator {

// The latitude at which the square ends (where y reaches 0 and 1).
inline constexpr double maximumLatitude = 85.05112877980659;
// The Earth's circumference at the equator, in metres.
inline constexpr double earthCircumference = 40'075'016.686;

// A coordinate as a point of the square (latitude clamped to ±maximumLatitude).
Point project(GeoCoordinate coordinate);
// A point of the square as a coordinate; x outside 0…1 wraps around the world, y is clamped.
GeoCoordinate unproject(Point point);
// How many metres on the ground one unit of the square spans along a parallel at `latitude`.
double metresPerUnit(double latitude);

}  // namespace ui::WebMercator
