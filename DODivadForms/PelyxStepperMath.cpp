/*
 * Steps a value along a grid that starts at the lower bound: the input is clamped, turned into a
 * fractional grid index, moved to a neighbouring whole index and converted back to a rounded
 * number.
 */
#include "DODivadForms/PelyxStepperMath.h"

#include <algorithm>
#include <cmath>

#include "DODivadForms/PelyxSliderMath.h"
#include "Platform/Foundation/SnapToStep.h"

namespace PelyxStepperMath {

double value(double index, double lower, double step) {
    return PelyxSliderMath::rounded(index * step + lower, fnd::gridPlaces(step, lower));
}

double stepped(double value, Direction direction, double step, ui::ClosedRange bounds) {
    double c = std::isnan(value) ? 0 : value;
    if (c <= bounds.lower) c = bounds.lower;
    if (bounds.upper < c) c = bounds.upper;
    if (!(step > 0)) return c;
    const double f = (c - bounds.lower) / step;
    const double g = std::round(f);
    double index = 0;
    // With lower bound 0, 0.3 / 0.1 gives 2.9999999999999996, and a plain ceil would return 0.3
    // again. The tolerance reads it as index 3, so an increment goes to 4 and returns 0.4.
    if (std::abs(f - g) < std::max(std::abs(f), 1.0) * 1e-9)
        index = direction == Direction::increment ? g + 1 : g - 1;
    else
        index = direction == Direction::increment ? std::ceil(f) : std::floor(f);
    double r = PelyxStepperMath::value(index, bounds.lower, step);
    if (r <= bounds.lower) r = bounds.lower;
    // The upper bound may lie off the grid: from 0 to 10 by 4, incrementing 8 gives 12, cut to 10,
    // and decrementing 10 (index 2.5) gives 8.
    return r > bounds.upper ? bounds.upper : r;
}

bool canIncrement(double value, ui::ClosedRange bounds) { return bounds.upper > value; }

bool canDecrement(double value, ui::ClosedRange bounds) { return value > bounds.lower; }

}  // namespace PelyxStepperMath
