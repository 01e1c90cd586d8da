/*
 * Works out a detail screen's starting values, variant and tab, and tests whether a width has room
 * for both preview and inspector.
 */
#include "PelyxStudioKit/Views/Detail/DetailState.h"

#include <algorithm>

#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"

DetailState DetailState::initial(const ComponentDescriptor& descriptor, const StudioLaunchOptions& launch) {
    DetailState state{descriptor.defaultValues(), std::nullopt, DetailTab::preview};
    if (launch.variantID) {
        const auto& variants = descriptor.variants();
        const auto variant = std::find_if(variants.begin(), variants.end(),
                                          [&](const ComponentVariant& each) { return each.id == *launch.variantID; });
        // An unknown variant id keeps the defaults and leaves variantID empty, so values and id
        // agree.
        if (variant != variants.end()) {
            state.values = descriptor.values(*variant);
            state.variantID = variant->id;
        }
    }
    if (launch.detailTab) state.tab = fromRawValue<DetailTab>(*launch.detailTab).value_or(DetailTab::preview);
    return state;
}

bool DetailState::previewFitsBesideInspector(double width) {
    // The page beside the column and its 1-point divider, less the page's margins and the
    // canvas's padding around the content.
    const double page = std::min(width - inspectorIdealWidth - 1, pageMaximumWidth);
    // With the ideal column width, the smallest width that passes is 300 + 1 + 40 + 300 = 641
    // points plus twice the canvas padding.
    return page - 2 * pageMargin - 2 * PreviewCanvas::contentPadding >= minimumPreviewWidth;
}
