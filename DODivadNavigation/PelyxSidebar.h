#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxSidebarColumns.h"
#include "DODivadNavigation/PelyxSidebarSection.h"
#include "Platform/UI/HashableValue.h"
#include "Platform/UI/View.h"

// A two-column split view whose first column lists sections of selectable rows (with
// symbols and count badges) and can be searched, and whose second column shows the caller's
// detail view for the selection (PelyxSidebarColumns describes the look). The selection is
// always the caller's; the search text and the column visibility are the caller's when
// bound, else the sidebar keeps its own.
//
//   PelyxSidebar<std::string>(ui::LocalizedStringKey{"Mail"}, sections, selection.binding(),
//                             {.searchPrompt = ui::LocalizedStringKey{"Search mailboxes"}},
//                             [](const std::optional<std::string>& id) { return MailboxPage{id}; })
template <class ID>
class PelyxSidebar : public ui::View {
public:
    struct Options {
        std::optional<ui::Binding<std::string>> searchText;
        std::optional<ui::Binding<ui::NavigationSplitViewVisibility>> columnVisibility;
        bool isSearchable = true;
        // A key of the application's main text table; none uses the kit's "Search".
        std::optional<ui::LocalizedStringKey> searchPrompt;
    };

    PelyxSidebar(const ui::LocalizedStringKey& title, std::vector<PelyxSidebarSection<ID>> sections,
                 ui::Binding<std::optional<ID>> selection, Options options,
                 std::function<ui::View(const std::optional<ID>&)> detail)
        : ui::View(makeColumns(ui::Text(title), std::move(sections), std::move(selection), std::move(options),
                               std::move(detail))) {}
    PelyxSidebar(const ui::LocalizedStringKey& title, std::vector<PelyxSidebarSection<ID>> sections,
                 ui::Binding<std::optional<ID>> selection, std::function<ui::View(const std::optional<ID>&)> detail)
        : PelyxSidebar(title, std::move(sections), std::move(selection), Options{}, std::move(detail)) {}

private:
    static ui::View makeColumns(ui::Text title, std::vector<PelyxSidebarSection<ID>> sections,
                                ui::Binding<std::optional<ID>> selection, Options options,
                                std::function<ui::View(const std::optional<ID>&)> detail) {
        PelyxSidebarColumns columns{.title = std::move(title),
                                    .sections = {},
                                    .selection = erased(selection),
                                    .externalSearch = std::move(options.searchText),
                                    .externalVisibility = std::move(options.columnVisibility),
                                    .isSearchable = options.isSearchable,
                                    .searchPrompt = options.searchPrompt ? ui::Text(*options.searchPrompt) : ui::Text(),
                                    .detail = [detail = std::move(detail)](const std::optional<ui::AnyHashable>& id) {
                                        std::optional<ID> typed;
                                        if (id) typed = ui::hashableValue<ID>(*id);
                                        return detail ? detail(typed) : ui::View();
                                    }};
        columns.sections.reserve(sections.size());
        for (PelyxSidebarSection<ID>& section : sections) {
            PelyxSidebarSection<ui::AnyHashable> erasedSection(section.id(), std::move(section.title), {});
            erasedSection.items.reserve(section.items.size());
            for (PelyxSidebarItem<ID>& item : section.items)
                erasedSection.items.emplace_back(ui::AnyHashable(item.id()), std::move(item.title),
                                                 std::move(item.systemImage), item.badge, std::move(item.keywords));
            columns.sections.push_back(std::move(erasedSection));
        }
        return columns;
    }

    static ui::Binding<std::optional<ui::AnyHashable>> erased(ui::Binding<std::optional<ID>> selection) {
        return ui::Binding<std::optional<ui::AnyHashable>>(
            [selection]() -> std::optional<ui::AnyHashable> {
                const std::optional<ID> current = selection.get();
                if (!current) return std::nullopt;
                return ui::AnyHashable(*current);
            },
            [selection](const std::optional<ui::AnyHashable>& value) {
                if (!value) {
                    selection.set(std::nullopt);
                    return;
                }
                if (std::optional<ID> typed = ui::hashableValue<ID>(*value)) selection.set(std::move(typed));
            });
    }
};
