/*
 * Builds the chips from the category in a bound filter and writes each choice back through the
 * same binding. The body reads the category once, so that all chips judge their selection by the
 * same value. Each chip's action ends in choose, which replaces the category alone, and an empty
 * category stands for "All".
 */
#include "PelyxStudioKit/Views/Gallery/CategoryChips.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"
#include "PelyxStudioKit/Views/Styling/StudioChip.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"

namespace {

using Category = std::optional<PelyxComponentCategory>;

// Writes only the category, so the other parts of the filter stay as they are.
void choose(const ui::Binding<CatalogFilter>& filter, Category category) {
    // Reads the filter at the time of the click, not when the chip was built, so search text typed
    // in between is kept.
    CatalogFilter changed = filter.get();
    changed.category = category;
    filter.set(changed);
}

ui::View categoryChip(const ui::Binding<CatalogFilter>& filter, PelyxComponentCategory category, Category chosen) {
    // An empty choice equals no category, so none of these chips is selected while "All" is. The
    // action reuses this result: clicking the selected chip clears the category, clicking another
    // replaces it.
    const bool isSelected = chosen == category;
    return StudioChip{.title = studioTitle(category),
                      .systemImage = std::string(studioSymbol(category)),
                      .isSelected = isSelected,
                      .action = [filter, category, isSelected] { choose(filter, isSelected ? Category() : category); }}
        .accessibilityIdentifier("category-" + std::string(rawValue(category)));
}

}  // namespace

ui::View CategoryChips::body(ui::Context&) const {
    const Category chosen = filter.get().category;
    std::vector<ui::View> chips{StudioChip{.title = StudioL10n::text("All"),
                                           .isSelected = !chosen,
                                           .action = [filter = filter] { choose(filter, std::nullopt); }}};
    // The chips follow the order of allCases, so a new category gets a chip without a change here.
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>)
        chips.push_back(categoryChip(filter, category, chosen));
    return sidewaysScroll(
               ui::HStack(ui::VerticalAlignment::center, 8, std::move(chips)).padding(ui::EdgeInsets{2, 20, 2, 20}),
               ScrollIndicators::hidden)
        .accessibilityIdentifier("category-chips");
}
