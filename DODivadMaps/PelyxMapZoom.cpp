/*
 * Steps a camera distance by a factor and keeps it in range. Both tests are strict, so at a bound
 * the step beyond it is unavailable.
 */
#include "DODivadMaps/PelyxMapZoom.h"

#include <cmath>

bool PelyxMapZoom::canZoomIn(double distance, const ui::ClosedRange& range) {
    return std::isfinite(distance) && distance > range.lower;
}

bool PelyxMapZoom::canZoomOut(double distance, const ui::ClosedRange& range) {
    return std::isfinite(distance) && distance < range.upper;
}

double PelyxMapZoom::distanceAfter(Direction direction, double distance, double factor, const ui::ClosedRange& range) {
    const double step = std::isfinite(factor) && factor > 1 ? factor : 2;
    const double current = std::isfinite(distance) && distance > 0 ? distance : range.upper;
    const double next = direction == Direction::in ? current / step : current * step;
    // In a range of 100 to 1000, stepping in from 150 by 2 gives 75, returned as 100. A product
    // that overflows to infinity becomes the upper bound.
    if (next <= range.lower) return range.lower;
    return next > range.upper ? range.upper : next;
}
