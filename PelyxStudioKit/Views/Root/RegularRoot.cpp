/*
 * Lays out the window as three columns: the sections, a list or outline for the current section,
 * and its detail. The model is the shared state between them: the sidebar writes the section, the
 * other two columns choose their screens from it, and the selected component decides between
 * gallery and component screen. The sidebar's visibility is the only state held here, and the
 * detail column receives an action that can fold it.
 */
#include "PelyxStudioKit/Views/Root/RegularRoot.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogListView.h"
#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"
#include "PelyxStudioKit/Views/Favorites/FavoritesView.h"
#include "PelyxStudioKit/Views/Gallery/GalleryView.h"
#include "PelyxStudioKit/Views/Home/HomeView.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"
#include "PelyxStudioKit/Views/Root/FoldSidebarKey.h"
#include "PelyxStudioKit/Views/Root/SectionUnavailable.h"
#include "PelyxStudioKit/Views/Settings/SettingsView.h"
#include "PelyxStudioKit/Views/Themes/ThemePreviewPage.h"
#include "PelyxStudioKit/Views/Themes/ThemesView.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

// The selection reads from and writes to the model and has no copy of its own, so a section set
// elsewhere also moves the highlighted row.
ui::View sidebar(const Model& model) {
    // Writing no section is ignored, so one section always stays selected.
    ui::Binding<std::optional<StudioSection>> selection(
        [model] { return std::optional<StudioSection>(model->section()); },
        [model](const std::optional<StudioSection>& section) {
            if (section) model->setSection(*section);
        });
    std::vector<ui::View> rows;
    // Each row is tagged with its section, the value the list's selection works with. The
    // identifier uses the raw value rather than the title, so it does not change with the
    // language.
    for (StudioSection section : allCases<StudioSection>)
        rows.push_back(ui::Label(title(section), std::string(symbol(section)))
                           .tag(ui::AnyHashable(section))
                           .accessibilityIdentifier("section-" + std::string(rawValue(section))));
    // The list is a Tab stop: a screen reader names it as the column's title reads.
    return ui::List(selection, ui::Group(std::move(rows)))
        .listStyle(ui::ListStyle::sidebar)
        .accessibilityLabel("Pelyx Studio")
        .navigationTitle(ui::Text("Pelyx Studio"))
        .navigationSplitViewColumnWidth(RegularRoot::sidebarMinimumWidth, RegularRoot::sidebarIdealWidth,
                                        RegularRoot::sidebarMaximumWidth);
}

// Picks the middle column from the section. The column widths are applied once after the switch,
// so they are the same for every section.
ui::View contentColumn(const Model& model) {
    ui::View content;
    switch (model->section()) {
        case StudioSection::favorites: content = FavoritesView{.model = model}; break;
        case StudioSection::themes: content = ThemesView{.model = model}; break;
        case StudioSection::playground:
            content = PlaygroundView{.model = model, .part = PlaygroundView::Part::outline};
            break;
        // Home and settings have no list of their own, so the catalogue list stands beside them as
        // it does in the catalogue section.
        case StudioSection::home:
        case StudioSection::catalog:
        case StudioSection::settings:
            content = CatalogListView{.model = model}.navigationTitle(ui::Text(StudioL10n::text("Catalogue")));
            break;
    }
    return content.navigationSplitViewColumnWidth(RegularRoot::contentMinimumWidth, RegularRoot::contentIdealWidth,
                                                  RegularRoot::contentMaximumWidth);
}

// The gallery appears when nothing is selected and also when the catalogue has no descriptor for
// the selected id, so an outdated id does not lead to an empty screen.
ui::View componentOrGallery(const Model& model) {
    const auto& selected = model->selectedComponentID();
    const auto descriptor = selected ? model->catalog().descriptor(*selected) : std::nullopt;
    if (!descriptor)
        return GalleryView{.model = model, .usesLinks = false, .showsHero = false}.navigationTitle(
            ui::Text(StudioL10n::text("Catalogue")));
    // Clearing the selection is all it takes to go back: this column reads the selection again and
    // then finds no descriptor.
    ui::View allComponents = ui::Button(ui::Label(StudioL10n::text("All components"), "square.grid.2x2"), [model] {
                                 model->setSelectedComponentID(std::nullopt);
                             }).accessibilityIdentifier("show-gallery");
    // Identified by the component, so another component starts with a fresh screen.
    return ComponentDetailView{.model = model, .descriptor = *descriptor}
        .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::navigation, allComponents))
        .id(ui::AnyHashable(descriptor->id()));
}

// The selected component's screen, or the gallery: it reads the selection itself, so a new
// selection evaluates this column again, not the window's columns.
struct SelectedComponentColumn : ui::Component<SelectedComponentColumn> {
    Model model;
    ui::View body(ui::Context&) const { return componentOrGallery(model); }
    // Compares the shared pointers, so two columns are equal when they hold the same model object,
    // whatever has changed inside it. A new selection arrives through the read in body, not
    // through this comparison.
    bool operator==(const SelectedComponentColumn&) const = default;
};

// Gives each section its own navigation stack. The catalogue and favourites share one screen, so a
// component selected in one is also the component shown in the other.
ui::View detailColumn(const Model& model) {
    switch (model->section()) {
        case StudioSection::catalog:
        case StudioSection::favorites: return ui::NavigationStack(SelectedComponentColumn{.model = model});
        case StudioSection::playground:
            return ui::NavigationStack(PlaygroundView{.model = model, .part = PlaygroundView::Part::workspace});
        case StudioSection::home: return ui::NavigationStack(HomeView{.model = model});
        case StudioSection::settings: return ui::NavigationStack(SettingsView{.model = model});
        case StudioSection::themes: return ui::NavigationStack(ThemePreviewPage{.model = model});
    }
    // Reached only by a section value that no case above names, for which the title still tells
    // the user where they are.
    return ui::NavigationStack(sectionUnavailable(model->section()).navigationTitle(ui::Text(title(model->section()))));
}

}  // namespace

ui::View RegularRoot::body(ui::Context& cx) const {
    // Starts with all columns showing. The split view's binding and both functions of the fold
    // action work on this one state, so hiding the sidebar by hand is seen by isShown too.
    auto visibility = cx.state<ui::NavigationSplitViewVisibility>("visibility", ui::NavigationSplitViewVisibility::all);
    // A screen that needs more width than the three columns leave it (a component's screen
    // whose inspector the user brings out in a narrow window) folds the sidebar first.
    const FoldSidebarAction foldSidebar{
        .fold =
            [visibility] {
                // Folds only from the state with all columns, so a repeated call changes nothing
                // and a narrower arrangement, such as the detail alone, is not widened to two
                // columns.
                if (visibility.get() == ui::NavigationSplitViewVisibility::all)
                    visibility.set(ui::NavigationSplitViewVisibility::doubleColumn);
            },
        .isShown = [visibility] { return visibility.get() == ui::NavigationSplitViewVisibility::all; }};
    // Only the detail column gets the action; elsewhere the key keeps its default, which does
    // nothing.
    return ui::NavigationSplitView(visibility.binding(), sidebar(model), contentColumn(model),
                                   detailColumn(model).environment<FoldSidebarKey>(foldSidebar));
}
