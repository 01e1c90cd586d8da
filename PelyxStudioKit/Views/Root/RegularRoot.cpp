#include "PelyxStudioKit/Views/Root/RegularRoot.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogListView.h"
#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"
#include "PelyxStudioKit/Views/Root/SectionUnavailable.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/UI.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

ui::View sidebar(const Model& model)
{
    // Writing no section is ignored, so one section always stays selected.
    ui::Binding<std::optional<StudioSection>> selection([model] { return std::optional<StudioSection>(model->section()); },
                                                        [model](const std::optional<StudioSection>& section) {
                                                            if (section)
                                                                model->setSection(*section);
                                                        });
    std::vector<ui::View> rows;
    for (StudioSection section : allCases<StudioSection>)
        rows.push_back(ui::Label(title(section), std::string(symbol(section)))
                           .tag(ui::AnyHashable(section))
                           .accessibilityIdentifier("section-" + std::string(rawValue(section))));
    return ui::List(selection, ui::Group(std::move(rows)))
        .listStyle(ui::ListStyle::sidebar)
        .navigationTitle(ui::Text("Pelyx Studio"))
        .navigationSplitViewColumnWidth(RegularRoot::sidebarMinimumWidth, RegularRoot::sidebarIdealWidth,
                                        RegularRoot::sidebarMaximumWidth);
}

ui::View contentColumn(const Model& model)
{
    ui::View content;
    switch (model->section()) {
    case StudioSection::favorites:
    case StudioSection::themes:
    case StudioSection::playground: content = sectionUnavailable(model->section()).navigationTitle(ui::Text(title(model->section()))); break;
    case StudioSection::home:
    case StudioSection::catalog:
    case StudioSection::settings:
        content = CatalogListView{.model = model}.navigationTitle(ui::Text(StudioL10n::text("Catalogue")));
        break;
    }
    return content.navigationSplitViewColumnWidth(RegularRoot::contentMinimumWidth, RegularRoot::contentIdealWidth,
                                                  RegularRoot::contentMaximumWidth);
}

ui::View componentOrGallery(const Model& model)
{
    const auto& selected = model->selectedComponentID();
    const auto descriptor = selected ? model->catalog().descriptor(*selected) : std::nullopt;
    if (!descriptor)
        return galleryUnavailable().navigationTitle(ui::Text(StudioL10n::text("Catalogue")));
    ui::View allComponents = ui::Button(ui::Label(StudioL10n::text("All components"), "square.grid.2x2"),
                                        [model] { model->setSelectedComponentID(std::nullopt); })
                                 .accessibilityIdentifier("show-gallery");
    // Identified by the component, so another component starts with a fresh screen.
    return ComponentDetailView{.model = model, .descriptor = *descriptor}
        .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::navigation, allComponents))
        .id(ui::AnyHashable(descriptor->id()));
}

ui::View detailColumn(const Model& model)
{
    switch (model->section()) {
    case StudioSection::catalog:
    case StudioSection::favorites: return ui::NavigationStack(componentOrGallery(model));
    case StudioSection::home:
    case StudioSection::themes:
    case StudioSection::playground:
    case StudioSection::settings: break;
    }
    return ui::NavigationStack(sectionUnavailable(model->section()).navigationTitle(ui::Text(title(model->section()))));
}

} // namespace

ui::View RegularRoot::body(ui::Context& cx) const
{
    auto visibility = cx.state<ui::NavigationSplitViewVisibility>("visibility", ui::NavigationSplitViewVisibility::all);
    return ui::NavigationSplitView(visibility.binding(), sidebar(model), contentColumn(model), detailColumn(model));
}
