#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxSidebarSection.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Text.h"

// The sidebar's view with its identifiers type-erased: PelyxSidebar builds it from typed
// sections and bindings. Use PelyxSidebar.
//
// A two-column split view tinted with the theme's primary colour: the first column is a
// list of the sections filtered by the search text (PelyxSidebarFilter), headed by their
// titles, each row the item's label with its count badge, selecting by the item's
// identifier; the detail column is `detail` of the selection. When the search finds
// nothing, the platform's "No Results" placeholder for the search text covers the list. The
// list is spoken "Sidebar"; the first column carries the title, and a search field at its
// top when searchable. Search text and column visibility are the caller's when bound, else
// the view's own (starting empty and automatic).
struct PelyxSidebarColumns : ui::Component<PelyxSidebarColumns> {
    ui::Text title;
    std::vector<PelyxSidebarSection<ui::AnyHashable>> sections;
    ui::Binding<std::optional<ui::AnyHashable>> selection;
    std::optional<ui::Binding<std::string>> externalSearch;
    std::optional<ui::Binding<ui::NavigationSplitViewVisibility>> externalVisibility;
    bool isSearchable = true;
    ui::Text searchPrompt;
    std::function<ui::View(const std::optional<ui::AnyHashable>&)> detail;

    ui::View body(ui::Context& cx) const;
};
