/*
 * Turns the model's filtered components into sections of rows and places them in a searchable
 * list. The search field and the filter menu edit the same filter in the model, and the sections
 * are built from its result. Selection travels through a separate binding, and a scroll reader
 * brings the selected row into view when the model signals a reveal.
 */
#include "PelyxStudioKit/Views/Catalog/CatalogListView.h"

#include <set>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Catalog/CatalogFilterMenu.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Catalog/ComponentRow.h"
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/Searchable.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/View.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

ui::View row(const ComponentDescriptor& descriptor, bool isFavorite, bool showsSelection) {
    const std::string& id = descriptor.id();
    ui::View content = ComponentRow{.descriptor = descriptor, .isFavorite = isFavorite};
    // A selecting list recognises its row by the tag, while the other form wraps the row in a
    // navigation link carrying the same id.
    ui::View view =
        showsSelection ? content.tag(ui::AnyHashable(id)) : ui::View(ui::NavigationLink(content, ui::AnyHashable(id)));
    // This id is what scrollTo looks for, so both must wrap the same string in an AnyHashable;
    // otherwise a reveal would find no row.
    return view.id(ui::AnyHashable(id)).accessibilityIdentifier("component-" + id);
}

std::vector<ui::View> sections(const Model& model, bool showsSelection) {
    // Filtering runs once here, and the loop below only groups the result. Going through it once
    // per category keeps the incoming order inside a section.
    const std::vector<ComponentDescriptor> shown = model->filteredDescriptors();
    const auto& favoriteIDs = model->favorites().componentIDs();
    // The ids are copied into a set because a lookup is made for each row.
    const std::set<std::string> favorites(favoriteIDs.begin(), favoriteIDs.end());
    std::vector<ui::View> views;
    // With nothing shown, the loop below adds no section, so this message is the sole content; its
    // width is left open and its height is 260.
    if (shown.empty()) views.push_back(UnavailableView::search(model->filter().query).frame(std::nullopt, 260));
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>) {
        std::vector<ui::View> rows;
        for (const ComponentDescriptor& descriptor : shown)
            if (descriptor.info().category == category)
                rows.push_back(row(descriptor, favorites.contains(descriptor.id()), showsSelection));
        if (!rows.empty()) views.push_back(ui::Section(studioTitle(category), ui::Group(std::move(rows))));
    }
    return views;
}

}  // namespace

ui::View CatalogListView::body(ui::Context&) const {
    const auto filter = StudioModelBindings::filter(model);
    ui::View content = ui::Group(sections(model, showsSelection));
    ui::View list = showsSelection ? ui::View(ui::List(ui::Binding<std::optional<std::string>>(
                                                           [model = model] { return model->selectedComponentID(); },
                                                           [model = model](const std::optional<std::string>& id) {
                                                               model->setSelectedComponentID(id);
                                                           }),
                                                       content))
                                   : ui::View(ui::List(content));
    // A component chosen elsewhere (a link, the gallery, the favourites, a launch option) shows
    // selected where the list is scrolled to, not somewhere below it.
    list = ui::ScrollViewReader([list, model = model](const ui::ScrollViewProxy& proxy) {
        // The trigger is the model's reveal value, not the selected id, and the id is read when
        // the action runs. The initial run covers a component selected before the list appeared;
        // without a selection nothing scrolls.
        return list.onChange(
            model->componentReveals(),
            [model, proxy] {
                if (const auto& id = model->selectedComponentID()) proxy.scrollTo(ui::AnyHashable(*id));
            },
            /*initial=*/true);
    });
    return list.searchable(filter.member(&CatalogFilter::query), StudioL10n::text("Name, category or type"))
        .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::primaryAction, CatalogFilterMenu{.filter = filter}))
        .accessibilityLabel(StudioL10n::text("Catalogue"))
        .accessibilityIdentifier("catalog-list");
}
