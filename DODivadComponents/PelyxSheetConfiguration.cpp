#include "DODivadComponents/PelyxSheetConfiguration.h"

#include <algorithm>

PelyxSheetConfiguration PelyxSheetConfiguration::standard()
{
    return {};
}

PelyxSheetConfiguration PelyxSheetConfiguration::halfAndFull()
{
    return {.detents = {PelyxSheetDetent::medium(), PelyxSheetDetent::large()}};
}

std::vector<PelyxSheetDetent> PelyxSheetConfiguration::presentationDetents() const
{
    if (detents.empty())
        return {PelyxSheetDetent::large()};
    std::vector<PelyxSheetDetent> result;
    for (const PelyxSheetDetent& detent : detents) {
        PelyxSheetDetent normalized = detent.normalized();
        if (std::ranges::find(result, normalized) == result.end())
            result.push_back(normalized);
    }
    return result;
}
