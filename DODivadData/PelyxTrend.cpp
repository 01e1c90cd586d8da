/*
 * Classifies a numeric change as up, down or flat, and gives each trend its localized name and
 * arrow symbol.
 */
#include "DODivadData/PelyxTrend.h"

#include <cmath>

#include "DODivadCore/PelyxL10n.h"

namespace {

PelyxL10n::Key key(PelyxTrend trend) {
    switch (trend) {
        case PelyxTrend::up: return PelyxL10n::Key::trendUp;
        case PelyxTrend::down: return PelyxL10n::Key::trendDown;
        case PelyxTrend::flat: break;
    }
    // Flat leaves the switch to end here, so the function returns a key for every value.
    return PelyxL10n::Key::trendFlat;
}

}  // namespace

namespace PelyxTrends {

PelyxTrend of(double change, double tolerance) {
    // Infinite changes count as flat just like NaN, whatever the tolerance.
    if (!std::isfinite(change)) return PelyxTrend::flat;
    // Without a positive tolerance any nonzero change counts. With a tolerance of 0.5, a change of
    // 0.5 stays flat and -0.6 is down.
    if (tolerance <= 0) {
        if (change == 0) return PelyxTrend::flat;
        return change > 0 ? PelyxTrend::up : PelyxTrend::down;
    }
    // A NaN tolerance fails this comparison too, so it leaves the change flat.
    if (!(std::abs(change) > tolerance)) return PelyxTrend::flat;
    return change > 0 ? PelyxTrend::up : PelyxTrend::down;
}

std::string localizedName(PelyxTrend trend) { return PelyxL10n::string(key(trend)); }

std::string localizedName(PelyxTrend trend, std::string_view language) {
    return PelyxL10n::string(key(trend), language);
}

std::string_view symbolName(PelyxTrend trend) {
    switch (trend) {
        case PelyxTrend::up: return "arrow.up.right";
        case PelyxTrend::down: return "arrow.down.right";
        case PelyxTrend::flat: break;
    }
    return "arrow.right";
}

}  // namespace PelyxTrends
