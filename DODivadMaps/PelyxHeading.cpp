/*
 * Reduces angles to one turn first, then compares, rounds or speaks them.
 */
#include "DODivadMaps/PelyxHeading.h"

#include <cmath>

#include "DODivadCore/PelyxL10n.h"

double PelyxHeading::normalized(double angle) {
    if (!std::isfinite(angle)) return 0;
    double value = std::fmod(angle, 360.0);
    if (value < 0) value += 360;
    return value >= 360 ? 0 : value;
}

double PelyxHeading::shortestDelta(double from, double to) {
    // Both terms lie in [0, 360), so one correction is enough: from 350 to 10 the difference is
    // -340, which becomes 20.
    double delta = normalized(to) - normalized(from);
    if (delta >= 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return delta;
}

int PelyxHeading::displayDegrees(double angle) {
    // std::round rounds halves away from zero; the value lies in [0, 360], so the integer
    // conversion cannot overflow.
    return static_cast<int>(std::round(normalized(angle))) % 360;
}

double PelyxHeading::needleRotation(double current, double heading) {
    const double start = std::isfinite(current) ? current : 0;
    const double target = std::isfinite(heading) ? -heading : 0;
    // The turn is added to the unreduced start, so the result may pass 360 or fall below 0;
    // wrapping it would make an animation run back through a whole turn.
    return start + shortestDelta(start, target);
}

std::string PelyxHeading::accessibilityValue(std::optional<double> heading) {
    if (!heading || !std::isfinite(*heading)) return PelyxL10n::string(PelyxL10n::Key::compassUnavailable);
    return PelyxL10n::format(PelyxL10n::Key::compassHeading, {static_cast<long long>(displayDegrees(*heading))});
}
