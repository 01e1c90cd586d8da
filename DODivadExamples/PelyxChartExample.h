#pragma once

#include <string>
#include <string_view>

#include "DODivadData/PelyxChartLogic.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's chart at work: monthly energy of two regions as a line, bars or an area, filtered
// by series from a menu over the chart, a week of daily visits, and a chart with nothing
// measured yet.
class PelyxChartExample : public ui::Component<PelyxChartExample> {
public:
    static constexpr std::string_view id = "pelyx-chart";

    // A line chart of both series.
    PelyxChartExample();

    ui::View body(ui::Context& cx) const;

private:
    PelyxChartKind kind_;
    std::string series_;
};
