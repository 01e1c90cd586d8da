#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadData/PelyxChartPoint.h"
#include "DODivadData/PelyxTrend.h"

// What a chart shows: a line, bars or a filled area.
enum class PelyxChartKind { line, bar, area };

template <>
struct PelyxRawEnumTraits<PelyxChartKind> {
    static constexpr std::array<std::string_view, 3> rawValues{"line", "bar", "area"};
};

// The figures of one series: how many points, the first and last, the lowest and highest
// (the earliest on ties) and the direction from first to last.
struct PelyxChartSummary {
    std::optional<std::string> series;
    int count = 0;
    PelyxChartPoint first;
    PelyxChartPoint last;
    PelyxChartPoint minimum;
    PelyxChartPoint maximum;
    PelyxTrend trend = PelyxTrend::flat;
    friend bool operator==(const PelyxChartSummary&, const PelyxChartSummary&) = default;
};

// The points a chart's header reads out for one x: at most one per series, in list order.
struct PelyxChartReadout {
    PelyxChartX x;
    std::vector<PelyxChartPoint> values;
    friend bool operator==(const PelyxChartReadout&, const PelyxChartReadout&) = default;
};

// The chart's logic without a view. Functions that sanitize drop points whose value is not
// finite first.
namespace PelyxChartLogic {

// Below this share of a series' scale, a change from first to last counts as flat.
inline constexpr double trendTolerance = 0.01;

std::vector<PelyxChartPoint> sanitized(std::vector<PelyxChartPoint> points);
// True when the list is not empty and every x is a date.
bool usesDates(const std::vector<PelyxChartPoint>& points);
// The distinct named series in order of first appearance ("" counts as a name).
std::vector<std::string> seriesNames(const std::vector<PelyxChartPoint>& points);
// The number with up to two fraction digits in the locale, then a no-break space and the
// unit when there is one.
std::string formattedValue(double value, const std::optional<std::string>& unit, const fnd::Locale& locale);
// The points at the selected x, or at the last point's x when nothing (or no point) is there.
std::optional<PelyxChartReadout> readout(const std::vector<PelyxChartPoint>& points,
                                         const std::optional<PelyxChartX>& selection);
// The date x nearest `date` (the earlier in the list on ties); none without date points.
std::optional<PelyxChartX> nearestX(fnd::Date date, const std::vector<PelyxChartPoint>& points);
std::vector<PelyxChartSummary> summaries(const std::vector<PelyxChartPoint>& points);
// One series' sentence: "<series>: " (when named) and the kit's summary filled with the
// count, first and last x, lowest and highest value and the trend word. A language looks
// the kit's texts up in that language.
std::string summaryText(const PelyxChartSummary& summary, const std::optional<std::string>& unit,
                        const fnd::Locale& locale, const std::string& timeZone,
                        const std::optional<std::string>& language = std::nullopt);
// The sentences of all series joined by a space; "" without points.
std::string accessibilitySummary(const std::vector<PelyxChartPoint>& points, const std::optional<std::string>& unit,
                                 const fnd::Locale& locale, const std::string& timeZone,
                                 const std::optional<std::string>& language = std::nullopt);

}  // namespace PelyxChartLogic
