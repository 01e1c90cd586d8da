#pragma once

// DODivadNavigation: the kit's navigation components. It owns toolbar actions and their
// overflow rule (PelyxToolbarAction, PelyxToolbarLayout, PelyxToolbarActionControls), the
// toolbar (PelyxToolbar, pelyxToolbar), the navigation bar (PelyxNavigationBar,
// pelyxNavigationBar), the breadcrumb (PelyxBreadcrumb), the sidebar with its search rule
// (PelyxSidebar, PelyxSidebarFilter), and the tab bar with the values behind it: the tab
// navigation state, deep-link routing and badge text (PelyxTabBar, PelyxTabNavigationState,
// PelyxTabRouter, PelyxTabBadgeFormatter).
//
// The value types and rules come first and need no view; the views build on them and on the
// platform's navigation stacks, split views, tab views, toolbars, lists and menus.
//
// It depends on DODivadEffects, DODivadThemes, DODivadTokens, DODivadCore, ui and fnd; no Qt.
// Include the headers you use; this one is for reading.

#include "DODivadNavigation/PelyxBreadcrumb.h"
#include "DODivadNavigation/PelyxBreadcrumbLayout.h"
#include "DODivadNavigation/PelyxNavigationBar.h"
#include "DODivadNavigation/PelyxNavigationBarLayout.h"
#include "DODivadNavigation/PelyxSidebar.h"
#include "DODivadNavigation/PelyxSidebarFilter.h"
#include "DODivadNavigation/PelyxTabBadgeFormatter.h"
#include "DODivadNavigation/PelyxTabBar.h"
#include "DODivadNavigation/PelyxTabRouter.h"
#include "DODivadNavigation/PelyxToolbar.h"
#include "DODivadNavigation/PelyxToolbarActionControls.h"
#include "DODivadNavigation/PelyxToolbarLayout.h"
