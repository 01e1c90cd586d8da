#pragma once

#include <string_view>

#include "DODivadCore/PelyxLoadState.h"
#include "DODivadData/PelyxMetric.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's metric card in every load state: a response time the user can fail, reload and
// retry, loaded figures with and without a sparkline or a change, and cards loading, empty,
// idle and failed.
class PelyxMetricCardExample : public ui::Component<PelyxMetricCardExample> {
public:
    static constexpr std::string_view id = "pelyx-metric-card";

    // The response time loaded at 182 ms.
    PelyxMetricCardExample();

    ui::View body(ui::Context& cx) const;

private:
    PelyxLoadState<PelyxMetric> latency_;
};
