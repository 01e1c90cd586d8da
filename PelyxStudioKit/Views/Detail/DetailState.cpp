#include "PelyxStudioKit/Views/Detail/DetailState.h"

#include <algorithm>

DetailState DetailState::initial(const ComponentDescriptor& descriptor, const StudioLaunchOptions& launch) {
    DetailState state{descriptor.defaultValues(), std::nullopt, DetailTab::preview};
    if (launch.variantID) {
        const auto& variants = descriptor.variants();
        const auto variant = std::find_if(variants.begin(), variants.end(),
                                          [&](const ComponentVariant& each) { return each.id == *launch.variantID; });
        if (variant != variants.end()) {
            state.values = descriptor.values(*variant);
            state.variantID = variant->id;
        }
    }
    if (launch.detailTab) state.tab = fromRawValue<DetailTab>(*launch.detailTab).value_or(DetailTab::preview);
    return state;
}
