/*
 * Builds the chart view for one plot input. The points are first examined as a whole, to learn
 * whether the x axis is a time axis and which series there are, and these two answers steer the
 * mark styles, the x values, the colours, the legend and the selection binding. Each mark style
 * opens one run and each point is then added to every one of those runs, so an area chart carries
 * two marks per point. The selection's rule is appended after the points' runs. The gesture hands
 * its result to the caller's select function and keeps nothing here.
 */
#include "DODivadData/internal/PelyxChartPlot.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/UI/Charts/Chart.h"

namespace {

constexpr double lineWidth = 2.25;
constexpr double symbolArea = 36;
constexpr double cornerRadius = 4;
constexpr double areaOpacity = 0.16;
// Every line and area of the chart joins its points the same way: smoothly, without
// overshooting a point.
constexpr ui::InterpolationMethod interpolation = ui::InterpolationMethod::monotone;

const ui::StrokeStyle roundLine{.lineWidth = lineWidth, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round};

// The order matters: the plot keeps only as many colours from the front as there are series, so a
// chart with two series uses primary and the dimmed text colour.
std::vector<ui::Color> palette(const ResolvedPelyxTheme& theme) {
    return {theme.color(PelyxColorToken::primary), theme.color(PelyxColorToken::textPrimary).opacity(0.45),
            theme.color(PelyxColorToken::warning), theme.color(PelyxColorToken::success),
            theme.color(PelyxColorToken::destructive)};
}

// An instant is plotted as such only on a time axis. Otherwise the x becomes its label text, so a
// date among categories takes a place as one more category.
ui::Plottable xValue(const PelyxChartX& x, bool datesMode, const PelyxChartPlotInput& input) {
    if (datesMode && x.instant()) return ui::Plottable(input.xTitle, *x.instant());
    return ui::Plottable(input.xTitle, x.label(input.locale, input.timeZone));
}

// The styles of the marks of one point, made once per chart.
std::vector<ui::ChartMark> markStyles(const PelyxChartPlotInput& input, bool datesMode, bool hasSeries,
                                      const std::string& seriesLabel) {
    // Only the titles count here. The zeros are filler, because addPointMarks gives each mark its
    // real x, y and series when it adds the point to the run.
    const ui::Plottable x(input.xTitle, 0.0);
    const ui::Plottable y(input.yTitle, 0.0);
    const ui::Plottable series(seriesLabel, "");
    const auto line = [&] {
        return ui::ChartMark::line(x, y)
            .foregroundStyleBy(series)
            .interpolationMethod(interpolation)
            .withLineStyle(roundLine);
    };
    switch (input.kind) {
        case PelyxChartKind::line: {
            // With several series the symbol varies along with the colour, so lines can be told
            // apart without colour; a lone line keeps the circle.
            const ui::ChartMark mark = hasSeries ? line().symbolBy(series) : line().symbol(ui::ChartSymbol::circle);
            return {mark.withSymbolSize(symbolArea)};
        }
        case PelyxChartKind::bar: {
            ui::ChartMark bar = ui::ChartMark::bar(x, y).foregroundStyleBy(series).positionBy(series).withCornerRadius(
                cornerRadius, ui::RoundedCornerStyle::continuous);
            // A ratio is set only on a category axis. With series the bars of one category stand
            // side by side and share the room, hence 0.8 instead of 0.56.
            if (!datesMode) bar = bar.withWidthRatio(hasSeries ? 0.8 : 0.56);
            return {bar};
        }
        // Unstacked, because the outline runs through the plain values: stacking the fills would
        // lift them away from their own lines.
        case PelyxChartKind::area:
            // The fill and its outline read as one mark: the outline speaks.
            return {ui::ChartMark::area(x, y, ui::MarkStacking::unstacked)
                        .foregroundStyleBy(series)
                        .interpolationMethod(interpolation)
                        .withOpacity(areaOpacity)
                        .withAccessibilityHidden(),
                    line()};
    }
    // A kind outside the three cases gives no style, so no runs are made and no point is drawn.
    return {};
}

void addPointMarks(std::vector<ui::ChartMarkRun>& runs, const PelyxChartPoint& point, const PelyxChartPlotInput& input,
                   bool datesMode, bool speaksMarks) {
    // Worked out once per point and shared by all runs, since a label may need a date to be
    // formatted.
    ui::PlotValue x = xValue(point.x, datesMode, input).value;
    const std::string_view series = point.series ? std::string_view(*point.series) : std::string_view();
    // Formatting a date per point is the dearest part of a large chart, and the charts read
    // large charts per series: only marks read one by one get their own texts.
    std::string label, value;
    // For a series North at Jan the label is "North, Jan", and the value is the number with its
    // unit.
    if (speaksMarks) {
        label = (point.series ? *point.series + ", " : std::string()) + point.x.label(input.locale, input.timeZone);
        value = PelyxChartLogic::formattedValue(point.value, input.unit, input.locale);
    }
    for (ui::ChartMarkRun& run : runs) {
        // A run hidden from accessibility, such as the area's fill, gets no texts; the outline of
        // the same point carries them.
        if (speaksMarks && !run.style().isAccessibilityHidden)
            run.add(x, point.value, series, label, value);
        else
            run.add(x, point.value, series);
    }
}

}  // namespace

ui::View pelyxChartPlot(const PelyxChartPlotInput& input) {
    const std::vector<PelyxChartPoint>& points = *input.points;
    // All or nothing: a single category among the points turns the whole axis into categories.
    const bool datesMode = PelyxChartLogic::usesDates(points);
    const std::vector<std::string> names = PelyxChartLogic::seriesNames(points);
    const bool hasSeries = !names.empty();
    const std::string seriesLabel = PelyxL10n::string(PelyxL10n::Key::chartSeries);
    const ResolvedPelyxTheme& theme = input.theme;
    const ui::Color grid = theme.color(PelyxColorToken::separator).opacity(0.7);
    const ui::Color labelColor = theme.color(PelyxColorToken::textSecondary);
    const ui::Font labelFont = theme.font(PelyxTextRole::caption);

    // The points' marks of each style in a run of their own, which keeps a long series compact.
    std::vector<ui::ChartMarkRun> runs;
    // The styles are a temporary list used only by this loop, so each can be moved into its run. A
    // run takes one entry per point, which is what is reserved.
    for (ui::ChartMark& style : markStyles(input, datesMode, hasSeries, seriesLabel))
        runs.emplace_back(std::move(style)).reserve(points.size());
    // Counts points rather than marks, so the second run of an area chart does not use up the
    // limit sooner. At exactly the limit the marks still speak.
    const bool speaksMarks = int(points.size()) <= ui::ChartOptions().accessibleMarkLimit;
    for (const PelyxChartPoint& point : points) addPointMarks(runs, point, input, datesMode, speaksMarks);
    if (input.selection) {
        // Chooses between instant and label just as xValue does for the points; a different choice
        // would put the rule at an x that no point has.
        const ui::Plottable x = datesMode && input.selection->instant()
                                    ? ui::Plottable(input.xTitle, *input.selection->instant())
                                    : ui::Plottable(input.xTitle, input.selection->label(input.locale, input.timeZone));
        ui::ChartMarkRun& rule = runs.emplace_back(
            ui::ChartMark::ruleX(x)
                .foregroundStyle(theme.color(PelyxColorToken::textPrimary).opacity(0.35))
                .withLineStyle({.lineWidth = 1, .lineCap = ui::LineCap::butt, .lineJoin = ui::LineJoin::miter})
                .withAccessibilityHidden());
        // A new run is empty, so the rule needs this one entry to appear.
        rule.add(x.value, 0);
    }

    std::vector<ui::Color> colors = palette(theme);
    // Clamped to between one and five: no series still needs one colour, two series get two, and
    // seven get the five there are.
    colors.resize(std::size_t(std::max<std::size_t>(1, std::min<std::size_t>(5, names.size()))));
    ui::Chart chart =
        ui::Chart(std::move(runs))
            .chartForegroundStyleScale(hasSeries ? names : std::vector<std::string>{""}, std::move(colors))
            .chartYAxis({.position = ui::ChartEdge::leading,
                         .desiredCount = 4,
                         .gridLineWidth = 1,
                         .gridColor = grid,
                         .labelFont = labelFont,
                         .labelColor = labelColor})
            .chartXAxis({.showsGridLines = false, .labelFont = labelFont, .labelColor = labelColor})
            .chartLegend({.visibility = hasSeries ? ui::ChartVisibility::visible : ui::ChartVisibility::hidden,
                          .position = ui::ChartEdge::top,
                          .alignment = ui::HorizontalAlignment::leading,
                          .spacing = theme.spacing().xs});
    if (!input.xTitle.empty())
        chart = chart.chartXAxisLabel(
            {.text = input.xTitle, .position = ui::ChartEdge::bottom, .font = labelFont, .color = labelColor});

    // The gesture writes an instant on a time axis (the selection lands on the nearest
    // point's date) and a category's text otherwise.
    const auto select = input.select;
    // Copied, because the binding's closures stay in the view and must not refer to the input. The
    // getter therefore reports the selection this plot was built with, and a new one shows once
    // the plot is built again.
    const std::optional<PelyxChartX> selection = input.selection;
    if (datesMode) {
        chart = chart.chartXSelection(ui::Binding<std::optional<fnd::Date>>(
            [selection] {
                return selection && selection->instant() ? std::optional(*selection->instant()) : std::nullopt;
            },
            [select, shared = input.points](const std::optional<fnd::Date>& date) {
                // The shared pointer keeps the points alive for as long as the gesture can call
                // this. No date clears the selection.
                select(date ? PelyxChartLogic::nearestX(*date, *shared) : std::nullopt);
            }));
    } else {
        chart = chart.chartXSelection(ui::Binding<std::optional<std::string>>(
            [selection] {
                // A selection holding an instant has no category name and so reads as no selection
                // on this axis.
                return selection && selection->categoryName() ? std::optional(*selection->categoryName())
                                                              : std::nullopt;
            },
            [select](const std::optional<std::string>& name) {
                select(name ? std::optional(PelyxChartX::category(*name)) : std::nullopt);
            }));
    }
    return ui::View(chart).accessibilityLabel(input.title);
}
