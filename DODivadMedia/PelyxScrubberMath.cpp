/*
 * Leads from a pointer position to a fraction and from a fraction to a time, and sizes one
 * adjustment.
 */
#include "DODivadMedia/PelyxScrubberMath.h"

#include <algorithm>
#include <cmath>

namespace PelyxScrubberMath {

double fraction(double location, double width, bool isRightToLeft) {
    if (!std::isfinite(location) || !std::isfinite(width) || width <= 0) return 0;
    double value = location / width;
    value = value <= 0 ? 0 : std::min(value, 1.0);
    // Mirrored after limiting: 30 on a width of 120 is 0.25, or 0.75 from the right.
    return isRightToLeft ? 1 - value : value;
}

double time(double fraction, double duration) {
    if (std::isnan(fraction)) return 0;
    const double clamped = fraction <= 0 ? 0 : std::min(fraction, 1.0);
    return clamped * (std::isfinite(duration) && duration > 0 ? duration : 0);
}

// 60 seconds give 3; 10 seconds give 0.5, raised to 1.
double step(double duration) { return std::isfinite(duration) && duration > 0 ? std::max(1.0, 0.05 * duration) : 1; }

}  // namespace PelyxScrubberMath
