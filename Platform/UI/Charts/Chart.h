#pragma once

// ui::Chart: a declarative chart. Marks (ChartMark) say what is plotted; chained chart
// modifiers say how the axes, series colours, legend and selection look and behave.
//
//   ui::Chart(marks)
//       .chartForegroundStyleScale({"North", "South"}, {blue, orange})
//       .chartYAxis({.position = ui::ChartEdge::leading, .desiredCount = 4})
//       .chartXAxis({.showsGridLines = false})
//       .chartXAxisLabel({.text = "Month"})
//       .chartLegend({.position = ui::ChartEdge::top})
//       .chartXSelection(selection.binding())
//
// Layout: the chart takes the space offered. The value axis (numbers at rounded steps, in
// the environment's locale) runs along the leading edge or the trailing one (the default),
// with grid lines across the plot; the x axis (numbers, instants at whole calendar units in
// the environment's calendar and time zone, or categories in the order first met) runs along
// the bottom, thinned to what its labels leave room for. Right-to-left layouts mirror the
// whole chart. Series are coloured by the foreground style scale, else by the framework's
// palette (chartPalette()), and listed in the legend.
//
// Selection: with a binding, hovering or dragging over the plot writes the x under the
// pointer (a number or an instant, or the category of the band under it); leaving the plot
// writes nothing selected. When the plot has keyboard focus, the left and right arrows move
// the selection to the previous or next x a mark sits at (Home and End to the ends) and
// Escape clears it.
//
// Changes of data: when the marks change in an animated transaction (`ui::withAnimation`, an
// animated binding), each mark moves from where it was to where it belongs, new marks grow
// from their base and the value axis slides to its new span. Under Reduce Motion, or without
// an animation, the chart shows the new data at once.
//
// Long series: a ChartMarkRun holds many marks of one style compactly; a chart takes runs in
// place of marks, and draws a line or an area denser than the pixels that show it as each
// column of pixels shows its first, last, lowest and highest point, so no peak is lost.
//
// Accessibility: each mark (up to ChartOptions::accessibleMarkLimit of them) is an element
// labelled with its x (and series) and valued with its y, unless it says otherwise; above
// that limit each series is one element summarising its count and range. The chart's own
// label is the caller's `.accessibilityLabel(...)`.

#include <memory>
#include <vector>

#include "Platform/UI/Charts/ChartMark.h"
#include "Platform/UI/Charts/ChartMarkRun.h"
#include "Platform/UI/Charts/ChartOptions.h"
#include "Platform/UI/Component.h"

namespace ui {

class Chart : public Component<Chart> {
public:
    explicit Chart(std::vector<ChartMark> marks);
    explicit Chart(std::vector<ChartMarkRun> runs);

    [[nodiscard]] Chart chartForegroundStyleScale(std::vector<std::string> domain, std::vector<Color> range) const;
    [[nodiscard]] Chart chartXAxis(ChartAxis axis) const;
    [[nodiscard]] Chart chartYAxis(ChartAxis axis) const;
    [[nodiscard]] Chart chartXAxisLabel(ChartAxisTitle title) const;
    [[nodiscard]] Chart chartYAxisLabel(ChartAxisTitle title) const;
    [[nodiscard]] Chart chartLegend(ChartLegend legend) const;
    [[nodiscard]] Chart chartXSelection(Binding<std::optional<double>> selection) const;
    [[nodiscard]] Chart chartXSelection(Binding<std::optional<fnd::Date>> selection) const;
    [[nodiscard]] Chart chartXSelection(Binding<std::optional<std::string>> selection) const;
    [[nodiscard]] Chart chartOptions(ChartOptions options) const;

    const std::vector<ChartMarkRun>& runs() const { return *runs_; }
    const ChartOptions& options() const { return options_; }

    View body(Context& cx) const;

private:
    std::shared_ptr<const std::vector<ChartMarkRun>> runs_;
    ChartOptions options_;
};

}  // namespace ui
