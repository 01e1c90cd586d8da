#pragma once

#include <functional>
#include <memory>

#include "DODivadData/PelyxChart.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"

// The plot of PelyxChart on the platform's charts: the points as marks of the chart's kind,
// series by colour (and symbol on lines), the selection's rule and the selection gesture.
struct PelyxChartPlotInput {
    std::shared_ptr<const std::vector<PelyxChartPoint>> points;
    PelyxChartKind kind;
    std::string xTitle;
    std::string yTitle;
    std::optional<std::string> unit;
    fnd::Locale locale;
    std::string timeZone;
    const ResolvedPelyxTheme& theme;
    std::optional<PelyxChartX> selection;
    std::function<void(std::optional<PelyxChartX>)> select;
    ui::Text title;
};

ui::View pelyxChartPlot(const PelyxChartPlotInput& input);
