#pragma once

// The sample toolbar actions the navigation tests share, and which of them a window shows.

#include <string>
#include <vector>

#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/UI/Testing/TestHost.h"

namespace navigation_test {

// Actions titled "Action 1", "Action 2"... (ids "a1", "a2"...) of normal priority, each
// recording its id in `log` when it runs.
std::vector<PelyxToolbarAction> numberedActions(int count, std::vector<std::string>& log);

// The titles of the buttons among `titles` that the host shows.
std::vector<std::string> shownButtons(ui::TestHost& host, const std::vector<std::string>& titles);

// The titles "Action 1" ... "Action n".
std::vector<std::string> numberedTitles(int count);

}  // namespace navigation_test
