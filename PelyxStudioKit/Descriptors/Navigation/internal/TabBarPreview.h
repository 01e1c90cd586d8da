#pragma once

// The tab bar's sample podcast app: a real kit tab bar whose tabs list the sample episodes,
// push an episode page, and optionally carry a now-playing strip. The selected tab and every
// tab's pushed pages are the preview's own state, kept as long as the view's identity.

#include <string>
#include <vector>

#include "DODivadNavigation/PelyxTabBarMinimizeBehavior.h"
#include "DODivadNavigation/PelyxTabItem.h"
#include "Platform/UI/View.h"

ui::View tabBarPreview(std::vector<PelyxTabItem<std::string>> tabs, PelyxTabBarMinimizeBehavior minimizeBehavior,
                       bool showsAccessory);

// The title of the first tab with that id; else the id with each word capitalised.
std::string tabTitle(const std::vector<PelyxTabItem<std::string>>& tabs, const std::string& id);
