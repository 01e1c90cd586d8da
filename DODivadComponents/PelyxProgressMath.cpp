/*
 * Turns raw progress numbers into bounded fractions, percentages and segment counts, with one unit
 * clamp shared between them.
 */
#include "DODivadComponents/PelyxProgressMath.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NumberFormat.h"

double PelyxProgressMath::unitClamp(double value) {
    // Needed before the clamp, which would return NaN unchanged; positive infinity also gives 0
    // here, not 1.
    if (!std::isfinite(value)) return 0;
    return std::clamp(value, 0.0, 1.0);
}

double PelyxProgressMath::fraction(double value, double total) {
    if (!std::isfinite(value) || !std::isfinite(total) || total <= 0) return 0;
    return unitClamp(value / total);
}

int PelyxProgressMath::percent(double fraction) {
    return static_cast<int>(std::round(unitClamp(fraction) * 100));  // halves away from zero
}

std::string PelyxProgressMath::percentText(double fraction, const fnd::Locale& locale) {
    return fnd::NumberFormat::percent()
        .fractionLength(0)
        .rounding(fnd::RoundingRule::toNearestOrAwayFromZero)
        .locale(locale)
        .format(unitClamp(fraction));
}

int PelyxProgressMath::clampedStep(int step, int count) { return std::clamp(step, 0, std::max(1, count)); }

int PelyxProgressMath::filledSegments(int count, double fraction) {
    const int segments = std::max(1, count);
    // With 4 segments, 0.625 gives 2.5 and fills 3, while 0.1 gives 0.4 and fills none.
    const int filled = static_cast<int>(std::round(unitClamp(fraction) * segments));  // halves away from zero
    return std::min(segments, filled);
}
