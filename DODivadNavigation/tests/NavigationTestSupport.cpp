/*
 * Makes matching titles and actions for the tests, numbered from 1, and filters titles by what a
 * host shows.
 */
#include "NavigationTestSupport.h"

namespace navigation_test {

std::vector<std::string> numberedTitles(int count) {
    std::vector<std::string> titles;
    for (int number = 1; number <= count; ++number) titles.push_back("Action " + std::to_string(number));
    return titles;
}

std::vector<PelyxToolbarAction> numberedActions(int count, std::vector<std::string>& log) {
    std::vector<PelyxToolbarAction> actions;
    for (int number = 1; number <= count; ++number) {
        const std::string id = "a" + std::to_string(number);
        // The id is copied into the handler, but `log` is held by reference and must outlive the
        // actions and any view built from them.
        actions.emplace_back(id, "Action " + std::to_string(number), "star", [&log, id] { log.push_back(id); });
    }
    return actions;
}

std::vector<std::string> shownButtons(ui::TestHost& host, const std::vector<std::string>& titles) {
    std::vector<std::string> shown;
    // Keeps the order of `titles`, not the order on screen.
    for (const std::string& title : titles)
        if (host.find(ui::byLabel(title)).exists()) shown.push_back(title);
    return shown;
}

}  // namespace navigation_test
