/*
 * Reduces a duration to a usable one and a position to a point within it, then derives fractions,
 * remaining time, skips and clock texts from those two values. The functions that take a duration
 * clean it first, so the later arithmetic meets only finite numbers.
 */
#include "DODivadMedia/PelyxPlaybackMath.h"

#include <cmath>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/DurationFormat.h"

namespace PelyxPlaybackMath {

double sanitizedDuration(double duration) { return std::isfinite(duration) && duration > 0 ? duration : 0; }

double clampedTime(double time, double duration) {
    if (std::isnan(time)) return 0;
    const double upper = sanitizedDuration(duration);
    // Comparing with <= also turns a negative zero into a plain one.
    const double lowered = time <= 0 ? 0 : time;
    return lowered > upper ? upper : lowered;
}

double progress(double time, double duration) {
    const double usable = sanitizedDuration(duration);
    // Without the test an empty item would divide 0 by 0 and give NaN.
    return usable == 0 ? 0 : clampedTime(time, usable) / usable;
}

double remainingTime(double time, double duration) {
    const double usable = sanitizedDuration(duration);
    return usable - clampedTime(time, usable);
}

double skippedTime(double from, double delta, double duration) {
    const double usable = sanitizedDuration(duration);
    // The start is limited before the move: from 120 in an item of 100, a skip of -10 lands on 90,
    // not on 100.
    const double target = clampedTime(from, usable) + (std::isfinite(delta) ? delta : 0);
    const double raised = target <= 0 ? 0 : target;
    return std::min(usable, raised);
}

std::string formattedTime(double seconds, const fnd::Locale& locale) {
    const double whole = std::isfinite(seconds) ? std::floor(std::max(seconds, 0.0)) : 0;
    const auto pattern =
        whole >= 3600 ? fnd::DurationFormat::Pattern::hourMinuteSecond : fnd::DurationFormat::Pattern::minuteSecond;
    return fnd::DurationFormat(pattern).locale(locale).format(whole);
}

std::string remainingTimeText(double time, double duration, const fnd::Locale& locale) {
    const double usable = sanitizedDuration(duration);
    // Rounded up while elapsed time rounds down, so the two agree: 10.8 of 60 seconds reads as
    // 0:10 gone and 0:50 left.
    const double left = std::ceil(usable - clampedTime(time, usable));
    return "\u2212" + formattedTime(left, locale);
}

std::string accessibilityValue(double time, double duration, const fnd::Locale& locale) {
    const double usable = sanitizedDuration(duration);
    return PelyxL10n::format(PelyxL10n::Key::timeOfDuration,
                             {formattedTime(clampedTime(time, usable), locale), formattedTime(usable, locale)});
}

}  // namespace PelyxPlaybackMath
