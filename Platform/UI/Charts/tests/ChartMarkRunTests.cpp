/*
 * Compares a chart given as compact runs with the same chart given as single marks. Each case
 * holds styles and points; spelledOut and runOf build the two forms from them, and two hosts with
 * equal settings show the results, whose accessibility and drawing dumps must match. The builders
 * have to place the same values in the same order, or a difference would come from the test and
 * not from the run. The last test asks a run directly for its texts.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Charts/Chart.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

using ui::ChartMark;
using ui::ChartMarkRun;
using ui::Plottable;

// label and value must be set together, as runOf reads the value whenever there is a label.
struct PlacedValue {
    ui::PlotValue x;
    double y;
    std::string group;
    std::optional<std::string> label, value;  // accessibility texts of its own
};

// The same points as marks spelled out one by one, each a copy of `style` placed and grouped
// as a caller of ChartMark would write it.
std::vector<ChartMark> spelledOut(const ChartMark& style, const std::vector<PlacedValue>& points) {
    std::vector<ChartMark> marks;
    for (const PlacedValue& p : points) {
        ChartMark mark = style;
        mark.x.value = p.x;
        mark.y.value = p.y;
        // The group goes only into the dimensions the style already uses. One without a series
        // stays without, whatever group the points carry.
        for (std::optional<Plottable>* by : {&mark.series, &mark.position, &mark.symbolSeries})
            if (*by) (*by)->value = p.group;
        // A point without texts keeps those copied from the style, which is the fallback a run has
        // to reproduce.
        if (p.label) mark.accessibilityLabel = p.label;
        if (p.value) mark.accessibilityValue = p.value;
        marks.push_back(std::move(mark));
    }
    return marks;
}

ChartMarkRun runOf(const ChartMark& style, const std::vector<PlacedValue>& points) {
    ChartMarkRun run(style);
    run.reserve(points.size());
    for (const PlacedValue& p : points) {
        if (p.label)
            run.add(p.x, p.y, p.group, *p.label, *p.value);
        else
            run.add(p.x, p.y, p.group);
    }
    return run;
}

// Points that follow each other share an x, one for each group: with two groups, points 0 and 1
// are at x 0 and points 2 and 3 at x 1. The y values run from -3 to 7, so stacks get parts below
// zero as well; point 1 has 7 - 3 = 4 and point 2 has 3 - 3 = 0. groups must not be empty, as its
// size is a divisor.
std::vector<PlacedValue> alternating(int count, std::vector<std::string> groups) {
    std::vector<PlacedValue> points;
    for (int i = 0; i < count; ++i)
        points.push_back({double(i / int(groups.size())), double((i * 7) % 11) - 3, groups[i % groups.size()]});
    return points;
}

struct Case {
    std::string name;
    std::vector<ChartMark> styles;  // each style a run over the same points
    std::vector<PlacedValue> points;
    // High enough for cases that don't set it to have each visible mark read on its own; the last
    // case sets 100 for its 600 points and so gets summaries by series.
    int accessibleMarkLimit = 200;
};

std::vector<Case> runCases() {
    const ChartMark line = ChartMark::line(Plottable("Hour", 0.0), Plottable("Load", 0.0));
    // The empty value is a placeholder: grouping by it turns the dimension on, and each point then
    // brings its own group.
    const Plottable site("Site", "");
    // Each month comes twice, with 3 to 6 for the north and 7 to 10 for the south, and every point
    // has its own texts, such as "Jan in the north" and "3 kW".
    std::vector<PlacedValue> months;
    const char* names[] = {"Jan", "Feb", "Mar", "Apr"};
    for (int i = 0; i < 8; ++i)
        months.push_back({std::string(names[i % 4]), 3.0 + i, i < 4 ? "North" : "South",
                          std::string(names[i % 4]) + (i < 4 ? " in the north" : " in the south"),
                          std::to_string(3 + i) + " kW"});
    // One point an hour with values from 50 to 54. The empty group goes unused, as the style of
    // this case has no series.
    std::vector<PlacedValue> dated;
    for (int i = 0; i < 30; ++i)
        dated.push_back({fnd::Date::fromTimeIntervalSinceReferenceDate(7e8 + i * 3600.0), 50.0 + (i % 5), ""});
    return {
        {"LinesOfTwoSeriesWithSymbolsByGroup",
         {line.foregroundStyleBy(site).symbolBy(site).withSymbolSize(36)},
         alternating(40, {"North", "South"})},
        {"GroupedAndStackedBars",
         {ChartMark::bar(Plottable("Month", ""), Plottable("Load", 0.0)).foregroundStyleBy(site).positionBy(site)},
         alternating(30, {"A", "B", "C"})},
        {"AHiddenAreaUnderItsLineWithTextsOfTheirOwn",
         {ChartMark::area(Plottable("Month", ""), Plottable("Load", 0.0), ui::MarkStacking::unstacked)
              .foregroundStyleBy(site)
              .withOpacity(0.16)
              .withAccessibilityHidden(),
          ChartMark::line(Plottable("Month", ""), Plottable("Load", 0.0)).foregroundStyleBy(site)},
         months},
        {"InstantsWithoutSeries", {line.symbol(ui::ChartSymbol::circle)}, dated},
        {"TooManyMarksToReadOneByOne", {line.foregroundStyleBy(site)}, alternating(600, {"North", "South"}), 100},
    };
}

// Locale and time zone are fixed because labels of numbers and instants depend on them, and the
// limit is passed on so that both charts of a case choose the same way of reading.
std::unique_ptr<ui::TestHost> chartHost(ui::Chart chart, int accessibleMarkLimit) {
    ui::ChartOptions options;
    options.accessibleMarkLimit = accessibleMarkLimit;
    ui::TestHost::Options hostOptions;
    hostOptions.size = {420, 260};
    hostOptions.environment = [](ui::EnvironmentValues& environment) {
        environment.set<ui::LocaleKey>(fnd::Locale("en_US"));
        environment.set<ui::TimeZoneKey>("UTC");
    };
    return std::make_unique<ui::TestHost>(chart.chartOptions(options).chartLegend({}), hostOptions);
}

}  // namespace

// A run is only a compact way to write the same marks: the chart draws them and reads them to
// assistive technologies exactly as it does the marks spelled out.
TEST(ChartMarkRunTests, ARunDrawsAndReadsLikeItsMarksSpelledOut) {
    for (const Case& c : runCases()) {
        SCOPED_TRACE(c.name);
        std::vector<ChartMark> marks;
        std::vector<ChartMarkRun> runs;
        // Marks are added one style after another, the order in which the runs are listed. In the
        // case with two styles all area marks thus come before the line marks, as in the runs, and
        // the drawing order can match.
        for (const ChartMark& style : c.styles) {
            for (ChartMark& mark : spelledOut(style, c.points)) marks.push_back(std::move(mark));
            runs.push_back(runOf(style, c.points));
        }

        auto expected = chartHost(ui::Chart(marks), c.accessibleMarkLimit);
        auto actual = chartHost(ui::Chart(runs), c.accessibleMarkLimit);
        EXPECT_EQ(actual->dumpAccessibility(), expected->dumpAccessibility());
        EXPECT_EQ(actual->displayList().dump(), expected->displayList().dump());
    }
}

TEST(ChartMarkRunTests, AMarkReadsItsOwnTextsElseTheStyles) {
    // The style brings a value text but no label, and only the middle point has texts of its own,
    // so both sources and the lack of either are covered.
    ChartMarkRun speaking(ChartMark::point(Plottable("x", 0.0), Plottable("y", 0.0)).withAccessibilityValue("steady"));
    speaking.add(1.0, 2, "");
    speaking.add(2.0, 3, "", "Second", "three");
    speaking.add(3.0, 4, "");
    // Nothing, rather than an empty text, is what lets the chart make up a label from x.
    EXPECT_EQ(speaking.accessibilityLabel(0), std::nullopt);
    EXPECT_EQ(speaking.accessibilityValue(0), "steady");
    EXPECT_EQ(speaking.accessibilityLabel(1), "Second");
    EXPECT_EQ(speaking.accessibilityValue(1), "three");
    EXPECT_EQ(speaking.accessibilityValue(2), "steady");
    EXPECT_EQ(speaking.seriesName(1), "");  // a style without a series has none
}
