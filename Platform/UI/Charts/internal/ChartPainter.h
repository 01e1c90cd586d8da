#pragma once

// Draws a resolved chart's grid and marks into a plot.

#include <vector>

#include "Platform/UI/Charts/ChartGeometry.h"
#include "Platform/UI/GraphicsContext.h"

namespace ui::charts_internal {

// The colour a mark is drawn in: its own, its series', else the palette's first.
Color markColor(const ChartModel& model, const ResolvedMark& mark);

// Draws in leading coordinates; the caller mirrors the context for right-to-left layouts.
void paintChart(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
                const std::vector<double>& xGridTicks);

}  // namespace ui::charts_internal
