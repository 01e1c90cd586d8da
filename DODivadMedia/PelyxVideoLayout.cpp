/*
 * Turns a requested width-to-height ratio into one a view can use: 10 becomes 4, 0.1 becomes 0.25.
 */
#include "DODivadMedia/PelyxVideoLayout.h"

#include <algorithm>
#include <cmath>

namespace PelyxVideoLayout {

std::optional<double> clampedAspectRatio(std::optional<double> ratio) {
    if (!ratio || !std::isfinite(*ratio) || *ratio <= 0) return std::nullopt;
    return std::min(4.0, std::max(0.25, *ratio));
}

}  // namespace PelyxVideoLayout
