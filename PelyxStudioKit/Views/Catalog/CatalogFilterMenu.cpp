/*
 * Builds a menu whose pickers and switch write straight into members of one shared filter binding.
 * A copy of the filter, taken at the start of the body, decides whether the clear button appears
 * and which symbol the menu shows.
 */
#include "PelyxStudioKit/Views/Catalog/CatalogFilterMenu.h"

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/View.h"

namespace {

ui::View categoryPicker(const ui::Binding<CatalogFilter>& filter) {
    // The option values are optionals to match the filter's member, and nullopt stands for no
    // restriction. The other two pickers follow the same pattern.
    std::vector<ui::PickerOption<std::optional<PelyxComponentCategory>>> options{
        {std::nullopt, StudioL10n::text("All categories")}};
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>)
        options.emplace_back(category, studioTitle(category));
    return ui::Picker(StudioL10n::text("Category"), filter.member(&CatalogFilter::category), std::move(options));
}

ui::View kindPicker(const ui::Binding<CatalogFilter>& filter) {
    std::vector<ui::PickerOption<std::optional<PelyxComponentKind>>> options{
        {std::nullopt, StudioL10n::text("All types")}};
    // The kinds are listed by hand because one is left out, so a new kind appears in the menu only
    // after it is added here.
    for (PelyxComponentKind kind :
         {PelyxComponentKind::nativeWrapper, PelyxComponentKind::customGlass, PelyxComponentKind::contentComponent})
        options.emplace_back(kind, studioLabel(kind));
    return ui::Picker(StudioL10n::text("Type"), filter.member(&CatalogFilter::kind), std::move(options));
}

ui::View platformPicker(const ui::Binding<CatalogFilter>& filter) {
    std::vector<ui::PickerOption<std::optional<PelyxPlatform>>> options{
        {std::nullopt, StudioL10n::text("All platforms")}};
    // Platform names are shown as their raw values, without a lookup in the interface language.
    for (PelyxPlatform platform : PelyxComponentCatalog::platforms())
        options.emplace_back(platform, std::string(rawValue(platform)));
    return ui::Picker(StudioL10n::text("Platform"), filter.member(&CatalogFilter::platform), std::move(options));
}

// Leaves the query out on purpose: with only a search text set, the menu symbol stays unfilled
// although the clear button is offered.
bool narrowsBesidesTheQuery(const CatalogFilter& filter) {
    return filter.category || filter.kind || filter.platform || filter.favoritesOnly;
}

}  // namespace

ui::View CatalogFilterMenu::body(ui::Context&) const {
    const CatalogFilter current = filter.get();
    // A local copy lets the button's action capture the binding by value, so it does not refer to
    // this view after the body has returned.
    const auto binding = filter;
    ui::View items = ui::Group({
        categoryPicker(binding),
        kindPicker(binding),
        platformPicker(binding),
        ui::Toggle(StudioL10n::text("Favourites only"), binding.member(&CatalogFilter::favoritesOnly)),
        ui::when(current.isActive(),
                 [&] {
                     // Replaces the whole filter with a default one, so the search text is reset
                     // together with the pickers and the switch.
                     return ui::Button(ui::Label(StudioL10n::text("Clear filters"), "xmark.circle"),
                                       [binding] { binding.set(CatalogFilter()); });
                 }),
    });
    const char* symbol = narrowsBesidesTheQuery(current) ? "line.3.horizontal.decrease.circle.fill"
                                                         : "line.3.horizontal.decrease.circle";
    return ui::Menu(ui::Label(StudioL10n::text("Filter"), symbol), items).accessibilityIdentifier("catalog-filter");
}
