/*
 * Works out grid points, track positions and tick marks for a closed range, as functions without
 * shared state. fraction and tickFractions divide by the same span, so a value and the ticks can
 * be compared directly.
 */
#include "DODivadForms/PelyxSliderMath.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/SnapToStep.h"

namespace PelyxSliderMath {

namespace {

constexpr double tolerance = 1e-9;

double powerOfTen(int places) { return std::pow(10.0, places); }

}  // namespace

int decimalPlaces(double value) { return fnd::decimalPlaces(value); }

double rounded(double value, int places) {
    const double p = powerOfTen(std::clamp(places, 0, 9));
    return std::round(value * p) / p;
}

double snapped(double value, std::optional<double> step, ui::ClosedRange bounds) {
    const double v = std::isnan(value) ? 0 : value;
    return fnd::snappedToStep(v, bounds.lower, bounds.upper, step.value_or(0),
                              step ? fnd::gridPlaces(*step, bounds.lower) : 0);
}

double fraction(double value, ui::ClosedRange bounds) {
    const double span = bounds.upper - bounds.lower;
    // Written as a negation so that a NaN span also ends here, which span <= 0 would let through.
    if (!(span > 0)) return 0;
    const double v = std::isnan(value) ? 0 : value;
    return std::clamp((v - bounds.lower) / span, 0.0, 1.0);
}

std::vector<double> tickFractions(std::optional<double> step, ui::ClosedRange bounds) {
    const double span = bounds.upper - bounds.lower;
    if (!(span > 0)) return {};
    if (step && *step > 0) {
        // The tolerance saves a step lost to rounding: 0.3 / 0.1 gives 2.9999999999999996, whose
        // floor would be 2.
        const double ratio = span / *step + tolerance;
        if (std::isfinite(ratio) && ratio < maximumTickCount) {
            const int count = static_cast<int>(std::floor(ratio));
            if (count >= 1) {
                std::vector<double> ticks;
                for (int index = 0; index <= count; ++index) ticks.push_back(std::min(1.0, index * *step / span));
                // Closes the row when the step doesn't divide the span: 0 to 10 by 3 gives 0, 0.3,
                // 0.6, 0.9 and then 1.
                if (ticks.back() < 0.999999999) ticks.push_back(1);
                return ticks;
            }
        }
    }
    return {0, 0.25, 0.5, 0.75, 1};
}

}  // namespace PelyxSliderMath
