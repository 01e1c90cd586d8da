#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DODivadData/PelyxChartLogic.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The kit's chart card: a titled line, bar or area chart of points, a readout of the
// selected x (or of the latest one) in its header, an optional accessory over the plot's
// top-trailing corner, and one summary sentence per series under the plot (spoken only when
// `showsSummary` is off). Points whose value is not finite are dropped; with none left the
// card shows the kit's "no data" state. Hovering, dragging or the arrow keys select an x;
// with a selection binding the owner holds it, else the chart keeps its own.
//
//   PelyxChart(ui::LocalizedStringKey{"Energy produced"}, points,
//              {.kind = PelyxChartKind::bar, .xAxisTitle = "Month", .yAxisTitle = "Energy", .unit = "MWh"})
struct PelyxChartOptions {
    PelyxChartKind kind = PelyxChartKind::line;
    std::optional<std::string> xAxisTitle;
    std::optional<std::string> yAxisTitle;
    std::optional<std::string> unit;
    bool showsSummary = true;
    std::optional<ui::Binding<std::optional<PelyxChartX>>> selection;
    // Drawn once, in a capsule over the plot's top-trailing corner.
    std::optional<ui::View> overlay;
};

class PelyxChart : public ui::Component<PelyxChart> {
public:
    using Options = PelyxChartOptions;

    PelyxChart(ui::LocalizedStringKey title, std::vector<PelyxChartPoint> points, Options options = {});

    const std::vector<PelyxChartPoint>& points() const { return *points_; }

    ui::View body(ui::Context& cx) const;

private:
    ui::Text title_;
    // Shared by the copies a view makes of the chart and by its selection gesture.
    std::shared_ptr<const std::vector<PelyxChartPoint>> points_;
    Options options_;
};
