#pragma once

// Animated changes of a chart's data. When the marks change in an animated transaction, each
// mark moves from where it was shown to where it now belongs: marks are matched by kind,
// series and x; new ones grow from their base; the value axis slides to its new span. Marks
// that left vanish at once. Without an animation (or under Reduce Motion) the chart jumps.

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Charts/ChartModel.h"

namespace ui::charts_internal {

class ChartTransition {
public:
    // Takes the model of an evaluation. When its marks sit elsewhere than the last model's
    // and `animation` is set, a transition starts from what is shown at `now`.
    void update(std::shared_ptr<const ChartModel> model, const std::optional<Animation>& animation, fnd::Instant now);

    // What to draw at `now`: the last model, or a frame of the running transition.
    std::shared_ptr<const ChartModel> presented(fnd::Instant now) const;
    bool isRunning(fnd::Instant now) const;
    // Seconds until the running transition has settled (0 when none runs).
    double remaining(fnd::Instant now) const;

private:
    double elapsed(fnd::Instant now) const;

    std::shared_ptr<const ChartModel> target_;
    // Where each of the target's marks starts, and the value axis's span at the start.
    std::vector<ResolvedMark> from_;
    double fromLow_ = 0, fromHigh_ = 1;
    std::optional<Animation> animation_;
    fnd::Instant start_{};
};

}  // namespace ui::charts_internal
