#include "DODivadData/PelyxChartLogic.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace PelyxChartLogic {

std::vector<PelyxChartPoint> sanitized(const std::vector<PelyxChartPoint>& points) {
    std::vector<PelyxChartPoint> kept;
    kept.reserve(points.size());
    std::copy_if(points.begin(), points.end(), std::back_inserter(kept),
                 [](const PelyxChartPoint& p) { return std::isfinite(p.value); });
    return kept;
}

bool usesDates(const std::vector<PelyxChartPoint>& points) {
    return !points.empty() &&
           std::all_of(points.begin(), points.end(), [](const PelyxChartPoint& p) { return !p.x.isCategory(); });
}

std::vector<std::string> seriesNames(const std::vector<PelyxChartPoint>& points) {
    std::vector<std::string> names;
    for (const PelyxChartPoint& point : points) {
        if (point.series && std::find(names.begin(), names.end(), *point.series) == names.end())
            names.push_back(*point.series);
    }
    return names;
}

std::string formattedValue(double value, const std::optional<std::string>& unit, const fnd::Locale& locale) {
    std::string text = fnd::NumberFormat::number().fractionLength(0, 2).locale(locale).format(value);
    if (unit && !unit->empty()) text += "\u00A0" + *unit;
    return text;
}

std::optional<PelyxChartReadout> readout(const std::vector<PelyxChartPoint>& points,
                                         const std::optional<PelyxChartX>& selection) {
    const std::vector<PelyxChartPoint> kept = sanitized(points);
    if (kept.empty()) return std::nullopt;
    const bool selectionHasPoint =
        selection && std::any_of(kept.begin(), kept.end(), [&](const PelyxChartPoint& p) { return p.x == *selection; });
    PelyxChartReadout result{selectionHasPoint ? *selection : kept.back().x, {}};
    std::vector<std::optional<std::string>> seen;
    for (const PelyxChartPoint& point : kept) {
        if (!(point.x == result.x) || std::find(seen.begin(), seen.end(), point.series) != seen.end()) continue;
        seen.push_back(point.series);
        result.values.push_back(point);
    }
    return result;
}

std::optional<PelyxChartX> nearestX(fnd::Date date, const std::vector<PelyxChartPoint>& points) {
    std::optional<PelyxChartX> best;
    double bestDistance = INFINITY;
    for (const PelyxChartPoint& point : points) {
        const fnd::Date* instant = point.x.instant();
        if (!instant || !std::isfinite(point.value)) continue;
        const double distance = std::abs(instant->timeIntervalSince(date));
        if (!best || distance < bestDistance) {
            best = point.x;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<PelyxChartSummary> summaries(const std::vector<PelyxChartPoint>& points) {
    std::vector<PelyxChartSummary> result;
    for (const PelyxChartPoint& point : sanitized(points)) {
        auto it = std::find_if(result.begin(), result.end(),
                               [&](const PelyxChartSummary& s) { return s.series == point.series; });
        if (it == result.end()) {
            result.push_back({point.series, 1, point, point, point, point, PelyxTrend::flat});
            continue;
        }
        ++it->count;
        it->last = point;
        if (point.value < it->minimum.value) it->minimum = point;
        if (point.value > it->maximum.value) it->maximum = point;
    }
    for (PelyxChartSummary& s : result) {
        const double scale =
            std::max({s.maximum.value - s.minimum.value, std::abs(s.maximum.value), std::abs(s.minimum.value)});
        s.trend = PelyxTrends::of(s.last.value - s.first.value, trendTolerance * scale);
    }
    return result;
}

std::string summaryText(const PelyxChartSummary& summary, const std::optional<std::string>& unit,
                        const fnd::Locale& locale, const std::string& timeZone,
                        const std::optional<std::string>& language) {
    const std::string format = language ? PelyxL10n::string(PelyxL10n::Key::chartSummary, *language)
                                        : PelyxL10n::string(PelyxL10n::Key::chartSummary);
    const std::string trend =
        language ? PelyxTrends::localizedName(summary.trend, *language) : PelyxTrends::localizedName(summary.trend);
    // A format that does not fit its six arguments shows as it stands rather than not at all.
    const std::string text =
        fnd::format(format,
                    {summary.count, summary.first.x.label(locale, timeZone), summary.last.x.label(locale, timeZone),
                     formattedValue(summary.minimum.value, unit, locale),
                     formattedValue(summary.maximum.value, unit, locale), trend},
                    locale)
            .valueOr(format);
    return summary.series ? *summary.series + ": " + text : text;
}

std::string accessibilitySummary(const std::vector<PelyxChartPoint>& points, const std::optional<std::string>& unit,
                                 const fnd::Locale& locale, const std::string& timeZone,
                                 const std::optional<std::string>& language) {
    std::string joined;
    for (const PelyxChartSummary& summary : summaries(points)) {
        if (!joined.empty()) joined += ' ';
        joined += summaryText(summary, unit, locale, timeZone, language);
    }
    return joined;
}

}  // namespace PelyxChartLogic
