#pragma once

// The chart laid out in the space it was given: plot, axis labels, titles and legend.

#include <memory>

#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/View.h"

namespace ui::charts_internal {

View chartFrame(std::shared_ptr<const ChartModel> model, Size size);

}  // namespace ui::charts_internal
