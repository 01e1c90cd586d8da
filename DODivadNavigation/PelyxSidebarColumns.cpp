/*
 * Builds the sidebar's split view from type-erased sections. Each pass picks the bound or own
 * search text, filters the sections by it, flattens the result into one run of lines and gives
 * that to a lazy list. The lines hold positions, not copies, so the filtered sections are shared
 * with the callbacks that turn a line into a key or a view.
 */
#include "DODivadNavigation/PelyxSidebarColumns.h"

#include <memory>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadNavigation/PelyxSidebarFilter.h"
#include "DODivadNavigation/internal/CountBadge.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/Searchable.h"
#include "Platform/UI/Navigation/Toolbar.h"

namespace {

using Item = PelyxSidebarItem<ui::AnyHashable>;
using Section = PelyxSidebarSection<ui::AnyHashable>;

// One line of the list: a section's header (no item) or one of its rows, by position in the
// shown sections. The rows of every section sit in one ForEach, so a long sidebar builds only
// the lines in view.
struct Line {
    std::size_t section = 0;
    // Index into the items of that same section, not into the whole list.
    std::optional<std::size_t> item;
};

// A line's identity: its section and its item (none for the header), so the same item in two
// sections makes two lines.
struct LineKey {
    std::string section;
    ui::AnyHashable item;
    friend bool operator==(const LineKey&, const LineKey&) = default;
};

}  // namespace

// A std::hash specialization cannot sit inside the unnamed namespace, which is why that closes
// above and opens again below.
template <>
struct std::hash<LineKey> {
    std::size_t operator()(const LineKey& key) const {
        // The shift keeps two equal part hashes from cancelling to 0 under the xor.
        return std::hash<std::string>{}(key.section) ^ (key.item.hash() << 1);
    }
};

namespace {

// Flattens in display order. A titled section with two items followed by an untitled one with one
// item gives (0, none), (0, 0), (0, 1), (1, 0).
std::vector<Line> lines(const std::vector<Section>& sections) {
    std::vector<Line> result;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (sections[section].title) result.push_back({section, std::nullopt});
        for (std::size_t item = 0; item < sections[section].items.size(); ++item) result.push_back({section, item});
    }
    return result;
}

ui::View row(const Item& item) {
    ui::View label =
        item.systemImage ? ui::View(ui::Label(item.title, *item.systemImage)) : ui::View(ui::Text(item.title));
    label = label.lineLimit(1);
    if (item.badge && *item.badge >= 1) label = label.modifier(navigation_internal::countBadge(*item.badge));
    // The tag is what the list's selection takes, so it must be the same erased identifier that
    // the selection binding carries.
    return label.tag(item.id());
}

// The lines of the shown sections, built as the list asks for them.
ui::View sectionLines(std::shared_ptr<const std::vector<Section>> shown) {
    // Both callbacks hold the shared pointer because the list may call them after this function
    // has returned. The vector is const, so the positions stay valid.
    return ui::ForEach(
        lines(*shown),
        [shown](const Line& line) {
            const Section& section = (*shown)[line.section];
            // Two items with the same identifier in one section, or in two sections with the same
            // id, would get equal keys.
            return LineKey{section.id(), line.item ? section.items[*line.item].id() : ui::AnyHashable()};
        },
        [shown](const Line& line) {
            const Section& section = (*shown)[line.section];
            if (line.item) return row(section.items[*line.item]);
            // The title holds a value here, since lines() emits a header only for a titled
            // section.
            return ui::View(ui::Section(*section.title, ui::View()));
        });
}

}  // namespace

ui::View PelyxSidebarColumns::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    auto ownSearch = cx.state<std::string>("search", "");
    auto ownVisibility =
        cx.state<ui::NavigationSplitViewVisibility>("visibility", ui::NavigationSplitViewVisibility::automatic);
    const ui::Binding<std::string> search = externalSearch.value_or(ownSearch.binding());
    const ui::Binding<ui::NavigationSplitViewVisibility> visibility =
        externalVisibility.value_or(ownVisibility.binding());

    const std::string searchText = search.get();
    // Runs whether or not the sidebar is searchable: isSearchable only governs the field, so a
    // bound search text still filters.
    const auto shown = std::make_shared<const std::vector<Section>>(PelyxSidebarFilter::filter(sections, searchText));
    ui::View list = ui::View(ui::List(selection, sectionLines(shown)))
                        .listStyle(ui::ListStyle::sidebar)
                        .listRowLoading(ui::ListRowLoading::lazy)
                        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::sidebar));
    // A sidebar that has no sections and no search text stays bare instead of claiming a failed
    // search.
    if (shown->empty() && !searchText.empty()) list = list.overlay(ui::ContentUnavailableView::search(searchText));
    if (isSearchable) {
        const std::string prompt =
            searchPrompt.isEmpty() ? PelyxL10n::string(PelyxL10n::Key::search) : searchPrompt.plainText();
        list = list.searchable(search, ui::SearchFieldPlacement::sidebar, prompt);
    }
    ui::View firstColumn = list.navigationTitle(title);
    // The detail follows the selection, not the filtered list, so hiding the selected row by a
    // search does not in itself change it.
    return ui::View(ui::NavigationSplitView(visibility, firstColumn, detail ? detail(selection.get()) : ui::View()))
        .tint(theme.color(PelyxColorToken::primary));
}
