/*
 * Converts between seconds as doubles and whole nanoseconds, and provides a shared continuous
 * clock.
 */
#include "Platform/Foundation/Clock.h"

#include <cmath>
#include <limits>

namespace fnd {

Duration seconds(double seconds) {
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it; infinities are caught by the limits.
    if (std::isnan(seconds)) return Duration::zero();
    double nanoseconds = std::round(seconds * 1e9);
    constexpr double limit = 9.2e18;  // just inside the range of int64 nanoseconds (±292 years)
    if (nanoseconds >= limit) return Duration(static_cast<Duration::rep>(limit));
    if (nanoseconds <= -limit) return Duration(static_cast<Duration::rep>(-limit));
    return Duration(static_cast<Duration::rep>(nanoseconds));
}

double toSeconds(Duration duration) { return static_cast<double>(duration.count()) / 1e9; }

ContinuousClock& ContinuousClock::shared() {
    static ContinuousClock clock;
    return clock;
}

}  // namespace fnd
