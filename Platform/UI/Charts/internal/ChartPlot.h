#pragma once

// The plot: the grid and marks drawn, the selection gesture and keys, and the marks as
// accessibility elements.

#include <memory>
#include <vector>

#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/Component.h"

namespace ui::charts_internal {

class ChartPlot : public Component<ChartPlot> {
public:
    ChartPlot(std::shared_ptr<const ChartModel> model, std::vector<double> xGridTicks)
        : model_(std::move(model)), xGridTicks_(std::move(xGridTicks)) {}
    View body(Context& cx) const;

private:
    std::shared_ptr<const ChartModel> model_;
    std::vector<double> xGridTicks_;
};

// The x coordinate the chart's selection binding holds, if it holds one on this axis.
std::optional<double> selectedCoordinate(const ChartModel& model);
// Writes a coordinate (or nothing) to the chart's selection binding, as the axis's value.
void writeSelection(const ChartModel& model, std::optional<double> coordinate);
// The x stop the arrow keys move to from the current selection: the next one (`forward`) or
// the previous one; the first or last when nothing is selected.
std::optional<double> steppedSelection(const ChartModel& model, bool forward);

}  // namespace ui::charts_internal
