#pragma once

#include "Platform/UI/Controls/ClosedRange.h"

// The zoom steps of a map camera over its distance (metres from its centre): whether a step
// in (closer) or out (farther) is possible within a range of distances, and the distance
// after one. Pure functions. A distance that is not finite offers no step; a camera without
// a positive finite distance steps from the range's upper bound (it counts as fully out).
namespace PelyxMapZoom {

enum class Direction { in, out };

// True exactly when the distance is finite and above the range's lower bound.
bool canZoomIn(double distance, const ui::ClosedRange& range);
// True exactly when the distance is finite and below the range's upper bound.
bool canZoomOut(double distance, const ui::ClosedRange& range);

// The distance after one step: divided (in) or multiplied (out) by the factor (2 unless it
// is finite and above 1), clamped into the range.
double distanceAfter(Direction direction, double distance, double factor, const ui::ClosedRange& range);

}  // namespace PelyxMapZoom
