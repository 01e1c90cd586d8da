#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxTabBadge.h"
#include "DODivadNavigation/PelyxTabBarMinimizeBehavior.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// The tab bar's view with its tab and path types erased: PelyxTabBar builds it, each tab's
// content already a navigation stack bound to that tab's path. Use PelyxTabBar.
//
// A tab view in the sidebar-adaptable style whose selection is the caller's, tinted with the
// theme's primary colour; each tab shows its title verbatim with its symbol, its badge as
// PelyxTabBadgeFormatter writes it in the environment's locale, and the search tab takes the
// platform's search role. The minimise behaviour and the bottom accessory are kept for the
// platforms that show them; this desktop platform leaves the tab view unchanged.
struct PelyxTabBarTabs : ui::Component<PelyxTabBarTabs> {
    struct Tab {
        ui::AnyHashable value;
        std::string title;
        std::string systemImage;
        std::optional<PelyxTabBadge> badge;
        bool isSearch = false;
        ui::View content;
    };

    std::vector<Tab> tabs;
    ui::Binding<ui::AnyHashable> selection;
    PelyxTabBarMinimizeBehavior minimizeBehavior = PelyxTabBarMinimizeBehavior::automatic;
    ui::View accessory;

    ui::View body(ui::Context& cx) const;
};
