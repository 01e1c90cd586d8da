#pragma once

// The legend: each series' colour (and symbol) with its name, in a row.

#include <memory>

#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/Component.h"

namespace ui::charts_internal {

class ChartLegendView : public Component<ChartLegendView> {
public:
    explicit ChartLegendView(std::shared_ptr<const ChartModel> model) : model_(std::move(model)) {}
    View body(Context& cx) const;

private:
    std::shared_ptr<const ChartModel> model_;
};

}  // namespace ui::charts_internal
