#pragma once

// The sample data the five navigation descriptors share, and the pieces of Swift text their
// snippets are written with. Sample titles are plain strings, shown and written as they are,
// never looked up in the studio's texts. Counts come from the inspector and are cut toward
// zero; a count beyond a table takes the whole table.

#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxBreadcrumbItem.h"
#include "DODivadNavigation/PelyxTabItem.h"
#include "DODivadNavigation/PelyxToolbarAction.h"

namespace NavigationSamples {

// --- Array literals ---------------------------------------------------------------------------

// The body of a multi-line array literal: every fragment followed by a comma, one per line,
// each non-empty line indented four spaces per level (none below 0). No brackets, no leading
// or trailing line feed; an empty list gives the empty text.
std::string arrayLiteral(const std::vector<std::string>& fragments, int indent);

// --- Tabs -------------------------------------------------------------------------------------

struct SampleTab {
    std::string id;
    std::string title;
    std::string symbol;
};

// Today, Inbox, Library, Profile, in this order.
const std::vector<SampleTab>& sampleTabs();

// The tabs of the tab-bar preview: the first `count` sample tabs, Inbox carrying a count badge
// when `badge` is above 0, then the search tab when `search` is on.
std::vector<PelyxTabItem<std::string>> sampleTabItems(double count, double badge, bool search);
PelyxTabItem<std::string> sampleTabItem(const SampleTab& tab, double badge);
// `PelyxTabItem(id: …, title: …, systemImage: …)`, with `badge: .count(n)` for Inbox when
// `badge` is above 0.
std::string tabItemSnippet(const SampleTab& tab, double badge);

// --- Breadcrumb levels ------------------------------------------------------------------------

struct BreadcrumbLevel {
    std::string title;
    std::optional<std::string> symbol;

    friend bool operator==(const BreadcrumbLevel&, const BreadcrumbLevel&) = default;
};

// The first depth − 1 sample folders (Home, Projects, 2026, Client workshop, Archive; Home with
// the "house" symbol when `rootSymbol` is on), then `current` without symbol as the last level.
std::vector<BreadcrumbLevel> breadcrumbLevels(double depth, bool rootSymbol, const std::string& current);
// The levels as kit crumbs numbered from 0.
std::vector<PelyxBreadcrumbItem<int>> breadcrumbItems(const std::vector<BreadcrumbLevel>& levels);
// `PelyxBreadcrumbItem(id: n, title: …)` with `systemImage: …` when the level has a symbol.
std::string breadcrumbItemLiteral(int id, const BreadcrumbLevel& level);

// --- Bar and toolbar actions ------------------------------------------------------------------

struct SampleAction {
    std::string id;
    std::string title;
    std::string symbol;
    PelyxToolbarActionPriority priority = PelyxToolbarActionPriority::normal;
    bool isDestructive = false;
};

// Sort: the navigation bar's one leading action.
const SampleAction& sortAction();
// New note, Share, Flag, Delete all: the navigation bar's trailing actions.
const std::vector<SampleAction>& sampleBarActions();
// Share, Pin, Duplicate, Archive, Delete: the toolbar's actions.
const std::vector<SampleAction>& sampleToolbarActions();

// The kit action of a sample: its title verbatim, destructive when the sample is, enabled, of
// the sample's priority, doing nothing.
PelyxToolbarAction kitAction(const SampleAction& action);
std::vector<PelyxToolbarAction> kitActions(const std::vector<SampleAction>& actions, double count);
// `PelyxToolbarAction(id: …, title: …, systemImage: …[, role: .destructive][, priority: .low|.high]) { }`.
std::string toolbarActionLiteral(const SampleAction& action);
std::vector<std::string> toolbarActionLiterals(const std::vector<SampleAction>& actions, double count);

}  // namespace NavigationSamples
