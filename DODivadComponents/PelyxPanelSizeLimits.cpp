/*
 * Keeps a panel's size usable: construction puts the limits in order, and both clamping and
 * resizing rely on that order afterwards.
 */
#include "DODivadComponents/PelyxPanelSizeLimits.h"

#include <algorithm>
#include <cmath>

namespace {

double repaired(double value) { return std::isfinite(value) && value >= 0 ? value : 0; }

double clampedDimension(double value, double minimum, double maximum) {
    if (!std::isfinite(value)) return minimum;
    return std::min(std::max(value, minimum), maximum);
}

}  // namespace

const PelyxPanelSizeLimits PelyxPanelSizeLimits::standard({240, 160}, {720, 640});

PelyxPanelSizeLimits::PelyxPanelSizeLimits(ui::Size minimum, ui::Size maximum)
    : minimum{repaired(minimum.width), repaired(minimum.height)},
      maximum{repaired(maximum.width), repaired(maximum.height)} {
    // `this->` is needed because the parameters hide the members and still hold the unrepaired
    // numbers. A minimum of 300 with a maximum of 200 ends as 300 to 300.
    this->maximum.width = std::max(this->maximum.width, this->minimum.width);
    this->maximum.height = std::max(this->maximum.height, this->minimum.height);
}

ui::Size PelyxPanelSizeLimits::clamped(ui::Size size) const {
    return {clampedDimension(size.width, minimum.width, maximum.width),
            clampedDimension(size.height, minimum.height, maximum.height)};
}

ui::Size PelyxPanelSizeLimits::resized(ui::Size start, ui::Size translation, bool isRightToLeft) const {
    // From a width of 300, a translation of -50 gives 350 right-to-left and 250 otherwise, before
    // clamping.
    const double width = isRightToLeft ? start.width - translation.width : start.width + translation.width;
    return clamped({width, start.height + translation.height});
}
