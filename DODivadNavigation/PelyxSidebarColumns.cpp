#include "DODivadNavigation/PelyxSidebarColumns.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadNavigation/PelyxSidebarFilter.h"
#include "DODivadNavigation/internal/CountBadge.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Searchable.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/Toolbar.h"

namespace {

using Item = PelyxSidebarItem<ui::AnyHashable>;
using Section = PelyxSidebarSection<ui::AnyHashable>;

ui::View row(const Item& item)
{
    ui::View label = item.systemImage ? ui::View(ui::Label(item.title, *item.systemImage)) : ui::View(ui::Text(item.title));
    label = label.lineLimit(1);
    if (item.badge && *item.badge >= 1)
        label = label.modifier(navigation_internal::countBadge(*item.badge));
    return label.tag(item.id());
}

ui::View section(const Section& section)
{
    ui::View rows = ui::ForEach(section.items, &Item::id, [](const Item& item) { return row(item); });
    if (section.title)
        return ui::Section(*section.title, rows);
    return ui::Section(rows);
}

} // namespace

ui::View PelyxSidebarColumns::body(ui::Context& cx) const
{
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    auto ownSearch = cx.state<std::string>("search", "");
    auto ownVisibility = cx.state<ui::NavigationSplitViewVisibility>("visibility", ui::NavigationSplitViewVisibility::automatic);
    const ui::Binding<std::string> search = externalSearch.value_or(ownSearch.binding());
    const ui::Binding<ui::NavigationSplitViewVisibility> visibility = externalVisibility.value_or(ownVisibility.binding());

    const std::string searchText = search.get();
    const std::vector<Section> shown = PelyxSidebarFilter::filter(sections, searchText);
    ui::View list = ui::View(ui::List(selection, ui::ForEach(shown, &Section::id, [](const Section& s) { return section(s); })))
                        .listStyle(ui::ListStyle::sidebar)
                        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::sidebar));
    if (shown.empty() && !searchText.empty())
        list = list.overlay(ui::ContentUnavailableView::search(searchText));
    if (isSearchable) {
        const std::string prompt = searchPrompt.isEmpty() ? PelyxL10n::string(PelyxL10n::Key::search) : searchPrompt.plainText();
        list = list.searchable(search, ui::SearchFieldPlacement::sidebar, prompt);
    }
    ui::View firstColumn = list.navigationTitle(title);
    return ui::View(ui::NavigationSplitView(visibility, firstColumn, detail ? detail(selection.get()) : ui::View()))
        .tint(theme.color(PelyxColorToken::primary));
}
