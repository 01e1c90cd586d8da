#pragma once

#include <vector>

#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"

// A metric's history as a line: points of the unit square (PelyxMetricFormatter::
// sparklinePoints) drawn 3 points clear of every edge, larger values higher, with a dot on
// the last point. Fewer than two points draw nothing.
struct PelyxSparkline : ui::Component<PelyxSparkline> {
    std::vector<ui::Point> points;
    ui::Color color;

    ui::View body(ui::Context& cx) const;
    bool operator==(const PelyxSparkline&) const = default;
};
