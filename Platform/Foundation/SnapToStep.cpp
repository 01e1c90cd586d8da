/*
 * Snaps a number in stages: clamp it to the bounds, round it to a whole count of steps from the
 * lower bound, then round away binary noise at the given number of decimals, which gridPlaces()
 * can work out.
 */
#include "Platform/Foundation/SnapToStep.h"

#include <algorithm>
#include <cmath>

namespace fnd {

namespace {

constexpr double tolerance = 1e-9;

}  // namespace

int decimalPlaces(double value) {
    for (int places = 0; places <= 8; ++places) {
        const double scaled = std::pow(10.0, places) * value;
        const double distance = std::abs(scaled - std::round(scaled));
        const bool isWhole = std::abs(scaled) >= 1 ? distance < std::abs(scaled) * tolerance : distance < tolerance;
        if (isWhole) return places;
    }
    return 9;
}

int gridPlaces(double step, double lower) { return std::max(decimalPlaces(step), decimalPlaces(lower)); }

double snappedToStep(double value, double lower, double upper, double step, int places) {
    double snapped = value <= lower ? lower : value;
    if (upper < snapped) snapped = upper;
    if (!(step > 0)) return snapped;
    // std::round halves away from zero.
    snapped = std::round((snapped - lower) / step) * step + lower;
    const double scale = std::pow(10.0, std::clamp(places, 0, 15));
    snapped = std::round(snapped * scale) / scale;
    // Rounding can pass the bound: in 0...10 with step 4, 10 / 4 = 2.5 rounds to 3, giving 12.
    return upper < snapped ? upper : snapped;
}

}  // namespace fnd
