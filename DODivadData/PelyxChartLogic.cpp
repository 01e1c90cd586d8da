/*
 * Works out what a chart shows and says from a plain list of points: the readout for one x, the
 * date nearest a given one, and a sentence per series. The functions keep no state of their own,
 * so they can be called in any order. Those that read values (readout, nearestX, summaries) skip
 * non-finite ones themselves and accept a raw list, while usesDates and seriesNames look at the
 * list exactly as given. Spoken text flows from summaries through summaryText into
 * accessibilitySummary, with formattedValue supplying the numbers.
 */
#include "DODivadData/PelyxChartLogic.h"

#include <algorithm>
#include <cmath>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/NumberFormat.h"

namespace PelyxChartLogic {

// Takes the list by value: a caller's own list stays whole, and one that is moved in is filtered
// without a copy.
std::vector<PelyxChartPoint> sanitized(std::vector<PelyxChartPoint> points) {
    std::erase_if(points, [](const PelyxChartPoint& p) { return !std::isfinite(p.value); });
    return points;
}

// all_of is true for an empty range, hence the separate test; a single category among dates makes
// the answer false.
bool usesDates(const std::vector<PelyxChartPoint>& points) {
    return !points.empty() &&
           std::all_of(points.begin(), points.end(), [](const PelyxChartPoint& p) { return !p.x.isCategory(); });
}

std::vector<std::string> seriesNames(const std::vector<PelyxChartPoint>& points) {
    std::vector<std::string> names;
    for (const PelyxChartPoint& point : points) {
        // Points without a series add nothing, so North, none, South, North gives North, South.
        if (point.series && std::find(names.begin(), names.end(), *point.series) == names.end())
            names.push_back(*point.series);
    }
    return names;
}

std::string formattedValue(double value, const std::optional<std::string>& unit, const fnd::Locale& locale) {
    std::string text = fnd::NumberFormat::number().fractionLength(0, 2).locale(locale).format(value);
    // An empty unit counts as none, which keeps a dangling space off the number. The no-break
    // space stops a line wrap from parting number and unit.
    if (unit && !unit->empty()) text += "\u00A0" + *unit;
    return text;
}

std::optional<PelyxChartReadout> readout(const std::vector<PelyxChartPoint>& points,
                                         const std::optional<PelyxChartX>& selection) {
    // Read in place: a long series is not copied to drop the few points it cannot show.
    const auto shown = [](const PelyxChartPoint& p) { return std::isfinite(p.value); };
    // Searching from the back finds the latest finite point, whose x is the fallback: with values
    // 3, 5, NaN it is the point holding 5.
    const auto last = std::find_if(points.rbegin(), points.rend(), shown);
    if (last == points.rend()) return std::nullopt;
    // A selection holds only if a finite point sits at exactly that x; otherwise the header falls
    // back to the latest x instead of going blank.
    const bool selectionHasPoint =
        selection && std::any_of(points.begin(), points.end(),
                                 [&](const PelyxChartPoint& p) { return shown(p) && p.x == *selection; });
    PelyxChartReadout result{selectionHasPoint ? *selection : last->x, {}};
    std::vector<std::optional<std::string>> seen;
    for (const PelyxChartPoint& point : points) {
        // When a series has two points at this x, the first wins. Comparing optionals keeps the
        // unnamed series apart from one named "".
        if (!shown(point) || !(point.x == result.x) || std::find(seen.begin(), seen.end(), point.series) != seen.end())
            continue;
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
        // The strict comparison keeps the earlier entry on a tie: of two dates 10 seconds before
        // and after the target, the one listed first stays.
        if (!best || distance < bestDistance) {
            best = point.x;
            bestDistance = distance;
        }
    }
    return best;
}

// One pass records positions per series, and a second loop turns them into copied points. Series
// come out in the order of their first finite point.
std::vector<PelyxChartSummary> summaries(const std::vector<PelyxChartPoint>& points) {
    // The places of each series' points first, the points themselves copied once at the end.
    struct Places {
        // Points into the caller's list, which outlives this local struct, so scanning copies no
        // names.
        const std::optional<std::string>* series;
        int count = 0;
        std::size_t first = 0, last = 0, minimum = 0, maximum = 0;
    };
    std::vector<Places> found;
    std::size_t current = 0;  // the series of the previous point, which the next mostly shares
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PelyxChartPoint& point = points[i];
        if (!std::isfinite(point.value)) continue;
        // The search runs only when the series differs from that of the previous finite point. The
        // emptiness test must come first, since found[current] does not exist until a series is
        // recorded.
        if (found.empty() || *found[current].series != point.series) {
            current = std::size_t(
                std::find_if(found.begin(), found.end(), [&](const Places& s) { return *s.series == point.series; }) -
                found.begin());
            if (current == found.size()) {
                // The first point fills all four positions, so minimum and maximum are valid
                // indices before anything is compared with them.
                found.push_back({&point.series, 1, i, i, i, i});
                continue;
            }
        }
        Places& s = found[current];
        ++s.count;
        s.last = i;
        if (point.value < points[s.minimum].value) s.minimum = i;
        if (point.value > points[s.maximum].value) s.maximum = i;
    }
    std::vector<PelyxChartSummary> result;
    result.reserve(found.size());
    for (const Places& s : found) {
        const PelyxChartPoint& minimum = points[s.minimum];
        const PelyxChartPoint& maximum = points[s.maximum];
        // Taking the largest of span and absolute extremes fits the tolerance to the data's size.
        // From 100 to 100.5 the scale is 100.5 and the tolerance 1.005, so a change of 0.5 lies
        // below it; from -50 to 50 the span of 100 is the scale.
        const double scale =
            std::max({maximum.value - minimum.value, std::abs(maximum.value), std::abs(minimum.value)});
        const PelyxTrend trend = PelyxTrends::of(points[s.last].value - points[s.first].value, trendTolerance * scale);
        result.push_back({*s.series, s.count, points[s.first], points[s.last], minimum, maximum, trend});
    }
    return result;
}

std::string summaryText(const PelyxChartSummary& summary, const std::optional<std::string>& unit,
                        const fnd::Locale& locale, const std::string& timeZone,
                        const std::optional<std::string>& language) {
    // Sentence and trend word branch on the same language, so the two cannot come from different
    // ones. Numbers and dates follow the locale instead.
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
