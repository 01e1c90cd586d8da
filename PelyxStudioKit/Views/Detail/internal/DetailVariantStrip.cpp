// The chips that apply a component's presets: "Default" and one per variant.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"
#include "PelyxStudioKit/Views/Styling/StudioChip.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

ui::View DetailParts::variantStrip(const DetailScreen& screen) {
    const auto& variants = screen.descriptor.variants();
    if (variants.empty()) return ui::EmptyView();
    const auto session = screen.session;
    const ComponentDescriptor descriptor = screen.descriptor;
    const std::optional<std::string>& variantID = session->variantID();

    std::vector<ui::View> chips;
    chips.push_back(StudioChip{.title = StudioL10n::text("Default"),
                               .isSelected = !variantID && session->isAtDefaults(),
                               .action = [session, descriptor] {
                                   session->setValues(descriptor.defaultValues());
                                   session->setVariantID(std::nullopt);
                               }});
    for (const ComponentVariant& variant : variants)
        chips.push_back(StudioChip{
            .title = StudioL10n::text(variant.title),
            .isSelected = variantID == variant.id,
            .action = [session, descriptor, variant] {
                session->setValues(descriptor.values(variant));
                session->setVariantID(variant.id);
            }}.accessibilityIdentifier("variant-" + variant.id));
    // The strip reaches the page's leading edge, so chips scroll out of sight there, and stops
    // short of the trailing one, where the page's scroll bar lies over the content.
    return sidewaysScroll(
               ui::HStack(ui::VerticalAlignment::center, 8, std::move(chips)).padding(ui::EdgeInsets{2, 20, 2, 4}),
               ScrollIndicators::hidden)
        .padding(ui::EdgeSet::leading, -20)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(StudioL10n::text("Variants"));
}
