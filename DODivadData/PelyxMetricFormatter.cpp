/*
 * Turns a metric's raw numbers into text, tones, colour roles and sparkline points, keeping no
 * state between calls. Numbers that are not finite are stopped before any formatting, by a
 * placeholder, an empty optional or being dropped from the history. Colours are derived from the
 * badge tone, so a chip and coloured text for the same trend agree.
 */
#include "DODivadData/PelyxMetricFormatter.h"

#include <algorithm>
#include <cmath>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/NumberFormat.h"

namespace PelyxMetricFormatter {

std::string value(double value, PelyxFractionDigits digits, const fnd::Locale& locale) {
    if (!std::isfinite(value)) return placeholder;
    // The lower bound is clamped first because the upper is then measured against it: -2 and -1
    // become 0 and 0, so the formatter is never handed an inverted range.
    const int lower = std::max(0, digits.lower);
    const int upper = std::max(lower, digits.upper);
    return fnd::NumberFormat::number().fractionLength(lower, upper).locale(locale).format(value);
}

std::optional<std::string> change(double change, const fnd::Locale& locale) {
    if (!std::isfinite(change)) return std::nullopt;
    return fnd::NumberFormat::percent().fractionLength(0, 1).locale(locale).format(std::abs(change));
}

PelyxTrend trend(double change) { return PelyxTrends::of(change, trendTolerance); }

PelyxBadgeTone badgeTone(PelyxTrend trend, PelyxMetricTone tone) {
    if (tone == PelyxMetricTone::neutral || trend == PelyxTrend::flat) return PelyxBadgeTone::neutral;
    // Comparing two booleans covers the four cases left after the neutral ones: a fall under a
    // tone other than positiveIsGood is false == false, hence good, while a rise under it is
    // critical.
    const bool good = (trend == PelyxTrend::up) == (tone == PelyxMetricTone::positiveIsGood);
    return good ? PelyxBadgeTone::success : PelyxBadgeTone::critical;
}

PelyxColorToken colorRole(PelyxTrend trend, PelyxMetricTone tone) {
    switch (badgeTone(trend, tone)) {
        case PelyxBadgeTone::success: return PelyxColorToken::success;
        case PelyxBadgeTone::critical: return PelyxColorToken::destructive;
        default: return PelyxColorToken::textSecondary;
    }
}

std::vector<ui::Point> sparklinePoints(const std::vector<double>& values) {
    std::vector<double> kept;
    // NaN has to go before minmax_element, whose comparisons need a consistent order. Dropped
    // values leave no gap, since x is spaced over the kept ones.
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept), [](double v) { return std::isfinite(v); });
    if (kept.size() < 2) return {};
    const auto [low, high] = std::minmax_element(kept.begin(), kept.end());
    const double range = *high - *low;
    std::vector<ui::Point> points;
    // {10, NaN, 20, 15} gives (0, 0), (0.5, 1), (1, 0.5). Two kept values at least make the x
    // divisor nonzero, and the range test avoids 0 / 0.
    for (std::size_t k = 0; k < kept.size(); ++k)
        points.push_back({double(k) / double(kept.size() - 1), range > 0 ? (kept[k] - *low) / range : 0.5});
    return points;
}

std::optional<std::string> accessibilityDescription(double change, const std::optional<std::string>& period,
                                                    const fnd::Locale& locale,
                                                    const std::optional<std::string>& language) {
    if (!std::isfinite(change)) return std::nullopt;
    const PelyxL10n::Key key = change > trendTolerance    ? PelyxL10n::Key::trendUp
                               : change < -trendTolerance ? PelyxL10n::Key::trendDown
                                                          : PelyxL10n::Key::trendFlat;
    std::string text = language ? PelyxL10n::string(key, *language) : PelyxL10n::string(key);
    // The dereference relies on the finite check above, the one case where the formatter returns
    // none. The qualified name is needed because the parameter hides the function.
    if (std::abs(change) > trendTolerance) text += " " + *PelyxMetricFormatter::change(change, locale);
    if (period && !period->empty()) text += ", " + *period;
    return text;
}

}  // namespace PelyxMetricFormatter
