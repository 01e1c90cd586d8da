/*
 * Builds the tab layout and keeps two records of the open component in step: the model's selection
 * and the catalogue stack's path of component ids. One observer turns a new selection into a path,
 * another clears the selection once the path is empty, and a third moves the section off Home,
 * which has no tab here. Each handler tests before it writes, so the observers do not keep
 * triggering one another.
 */
#include "PelyxStudioKit/Views/Compact/CompactRoot.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Catalog/CatalogFilterMenu.h"
#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"
#include "PelyxStudioKit/Views/Favorites/FavoritesView.h"
#include "PelyxStudioKit/Views/Gallery/GalleryView.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"
#include "PelyxStudioKit/Views/Settings/SettingsView.h"
#include "PelyxStudioKit/Views/Themes/ThemesView.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Searchable.h"
#include "Platform/UI/Navigation/TabView.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

using Model = std::shared_ptr<StudioModel>;
using Path = std::vector<std::string>;

ui::View componentScreen(const Model& model, const std::string& componentID) {
    const auto descriptor = model->catalog().descriptor(componentID);
    if (!descriptor) return ui::EmptyView();
    // The id ties the screen's state to the component. Without it, replacing the path {a} with {b}
    // could leave a's parameter values and tab on b's screen.
    return ComponentDetailView{.model = model, .descriptor = *descriptor}.id(ui::AnyHashable(componentID));
}

// The destination is registered for std::string, the element type of Path, so each id on the path
// is resolved by componentScreen.
ui::View catalogueTab(const Model& model, const ui::State<Path>& path) {
    const auto filter = StudioModelBindings::filter(model);
    const ui::View root =
        GalleryView{.model = model, .usesLinks = true, .showsHero = false}
            .navigationTitle(ui::Text(StudioL10n::text("Catalogue")))
            .searchable(filter.member(&CatalogFilter::query), StudioL10n::text("Name, category or type"))
            .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::primaryAction, CatalogFilterMenu{.filter = filter}))
            .navigationDestination<std::string>([model](const std::string& id) { return componentScreen(model, id); });
    return ui::NavigationStack(path.binding(), root);
}

// The tab's value wraps the section itself, so it can be matched with the section binding that
// drives the tab view.
ui::Tab tab(StudioSection section, ui::View content) {
    return ui::Tab{.title = title(section),
                   .systemImage = std::string(symbol(section)),
                   .value = ui::AnyHashable(section),
                   .content = content};
}

}  // namespace

ui::View CompactRoot::body(ui::Context& cx) const {
    const auto catalogPath = cx.state<Path>("catalogPath", Path{});
    // A local copy that hides the member, so the handlers below capture the shared pointer and not
    // this view, which may be gone when they run.
    const Model model = this->model;
    return ui::TabView(StudioModelBindings::section(model),
                       {tab(StudioSection::catalog, catalogueTab(model, catalogPath)),
                        tab(StudioSection::themes, ui::NavigationStack(ThemesView{.model = model})),
                        tab(StudioSection::playground, ui::NavigationStack(PlaygroundView{
                                                           .model = model, .part = PlaygroundView::Part::everything})),
                        tab(StudioSection::favorites, ui::NavigationStack(FavoritesView{.model = model})),
                        tab(StudioSection::settings, ui::NavigationStack(SettingsView{.model = model}))})
        .onChange(
            model->section(),
            [model](const StudioSection&, const StudioSection& section) {
                // The true argument below runs this at first appearance too, so a window that
                // starts on Home gets a tab that exists.
                if (section == StudioSection::home) model->setSection(StudioSection::catalog);
            },
            true)
        .onChange(
            model->selectedComponentID(),
            [catalogPath](const std::optional<std::string>&, const std::optional<std::string>& selected) {
                const Path& path = catalogPath.get();
                // The path is replaced, not extended: selecting b over {a} gives {b}, while {a, b}
                // already ends in b and is kept. A cleared selection leaves the path alone.
                if (selected && (path.empty() || path.back() != *selected)) catalogPath.set(Path{*selected});
            },
            true)
        .onChange(catalogPath.get(), [model](const Path&, const Path& path) {
            // Once cleared, choosing the same component again counts as a change and reopens it.
            // This observer does not run at first appearance, where the still empty path could
            // wipe a selection made before the window was shown.
            if (path.empty() && model->selectedComponentID()) model->setSelectedComponentID(std::nullopt);
        });
}
