/*
 * Supplies two preset sheet configurations and turns a configuration's list of detents into the
 * platform detents to present, leaving each detent to normalise itself.
 */
#include "DODivadComponents/PelyxSheetConfiguration.h"

#include <algorithm>

PelyxSheetConfiguration PelyxSheetConfiguration::standard() { return {}; }

PelyxSheetConfiguration PelyxSheetConfiguration::halfAndFull() {
    return {.detents = {PelyxSheetDetent::medium(), PelyxSheetDetent::large()}};
}

std::vector<ui::PresentationDetent> PelyxSheetConfiguration::presentationDetents() const {
    if (detents.empty()) return {ui::PresentationDetent::large()};
    std::vector<ui::PresentationDetent> result;
    for (const PelyxSheetDetent& detent : detents) {
        const ui::PresentationDetent platform = detent.presentationDetent();
        // Repeats are looked for after conversion, so heights of 20 and 44, which both become 44,
        // leave a single entry.
        if (std::ranges::find(result, platform) == result.end()) result.push_back(platform);
    }
    return result;
}
