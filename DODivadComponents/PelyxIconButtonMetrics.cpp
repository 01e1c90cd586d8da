#include "DODivadComponents/PelyxIconButtonMetrics.h"

#include "DODivadTokens/PelyxControlMetrics.h"

#include <algorithm>

double PelyxIconButtonMetrics::size(PelyxControlSize controlSize, PelyxPlatform platform) {
    const PelyxControlMetrics metrics(platform);
    return std::max(metrics.controlHeight(controlSize), metrics.minimumHitTarget());
}
