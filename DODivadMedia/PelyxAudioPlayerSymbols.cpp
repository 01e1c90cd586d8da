/*
 * Builds the symbol name from a direction and an interval, keeping the plain name when no numbered
 * symbol matches.
 */
#include "DODivadMedia/PelyxAudioPlayerSymbols.h"

#include <algorithm>
#include <cmath>

namespace PelyxAudioPlayerSymbols {

std::string skipSymbol(PelyxSkipDirection direction, double interval) {
    std::string base = direction == PelyxSkipDirection::forward ? "goforward" : "gobackward";
    if (!std::isfinite(interval)) return base;
    const double rounded = std::round(interval);  // halves away from zero
    const auto found = std::find(numberedIntervals.begin(), numberedIntervals.end(), rounded);
    // Forward with 14.6 rounds to 15 and gives "goforward.15"; 20 is not listed and gives
    // "goforward".
    if (found == numberedIntervals.end()) return base;
    return base + "." + std::to_string(*found);
}

}  // namespace PelyxAudioPlayerSymbols
