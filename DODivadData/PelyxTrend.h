#pragma once

#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// The direction of a change, with its kit word and arrow symbol.
//
//   up     "pelyx.trend_up"     "arrow.up.right"
//   down   "pelyx.trend_down"   "arrow.down.right"
//   flat   "pelyx.trend_flat"   "arrow.right"
//
// A change counts as up or down only when it is finite and its magnitude is strictly above
// the tolerance; with a tolerance of zero or below any change but zero counts, and a NaN
// tolerance leaves every finite change flat.
//
//   PelyxTrend::of(0.082, 0.0005)   // up
enum class PelyxTrend { up, down, flat };

template <>
struct PelyxRawEnumTraits<PelyxTrend> {
    static constexpr std::array<std::string_view, 3> rawValues{"up", "down", "flat"};
};

namespace PelyxTrends {

PelyxTrend of(double change, double tolerance);
// The trend's word in the kit's table for the current language, or for `language`.
std::string localizedName(PelyxTrend trend);
std::string localizedName(PelyxTrend trend, std::string_view language);
std::string_view symbolName(PelyxTrend trend);

}  // namespace PelyxTrends
