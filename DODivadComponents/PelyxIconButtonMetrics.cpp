/*
 * Asks one platform's metrics for both measures; a height of 30 against a target of 44 gives 44.
 */
#include "DODivadComponents/PelyxIconButtonMetrics.h"

#include <algorithm>

#include "DODivadTokens/PelyxControlMetrics.h"

double PelyxIconButtonMetrics::size(PelyxControlSize controlSize, PelyxPlatform platform) {
    const PelyxControlMetrics metrics(platform);
    return std::max(metrics.controlHeight(controlSize), metrics.minimumHitTarget());
}
