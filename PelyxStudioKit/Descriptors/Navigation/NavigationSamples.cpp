/*
 * Turns fixed sample tables into two parallel forms: kit values for the previews and Swift text
 * for the snippets. For each kind of sample, the function building the value and the one writing
 * the literal apply the same conditions, so they must be changed together. Counts pass through
 * firstSampleItems, which makes table order matter: a smaller count drops entries from the end.
 * The tables are function-local statics, built on first use and returned by reference, so callers
 * may keep those references.
 */
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"

#include <cmath>

#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"

namespace NavigationSamples {

namespace {

using SwiftLiteral::string;

// Kept out of sampleTabs because it is made by a different factory and must not use up a place in
// the tab count.
const SampleTab searchTab{"search", "Search", "magnifyingglass"};

// Shared by the preview item and the snippet, so both put the badge on the same tab. The match is
// on the id, not the title.
bool isBadged(const SampleTab& tab, double badge) { return tab.id == "inbox" && badge > 0; }

std::int64_t wholeCount(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

}  // namespace

// For the fragments a and b at indent 1 the result is two lines, "    a," and "    b,". Indenting
// happens after joining, so a fragment that spans several lines moves as a block and nested arrays
// line up.
std::string arrayLiteral(const std::vector<std::string>& fragments, int indent) {
    std::vector<std::string> lines;
    lines.reserve(fragments.size());
    for (const std::string& fragment : fragments) lines.push_back(fragment + ",");
    return SwiftLiteral::indent(SnippetText::joined(lines, "\n"), indent);
}

const std::vector<SampleTab>& sampleTabs() {
    static const std::vector<SampleTab> tabs{
        {"today", "Today", "sun.max"},
        {"inbox", "Inbox", "tray"},
        {"library", "Library", "square.stack"},
        {"profile", "Profile", "person"},
    };
    return tabs;
}

PelyxTabItem<std::string> sampleTabItem(const SampleTab& tab, double badge) {
    std::optional<PelyxTabBadge> shown;
    if (isBadged(tab, badge)) shown = PelyxTabBadge::count(wholeCount(badge));
    return PelyxTabItem<std::string>(tab.id, tab.title, tab.symbol, shown);
}

// With a count of 2, a badge of 3 and search on, the result is Today, Inbox with a 3, then Search.
std::vector<PelyxTabItem<std::string>> sampleTabItems(double count, double badge, bool search) {
    std::vector<PelyxTabItem<std::string>> items;
    for (const SampleTab& tab : firstSampleItems(sampleTabs(), count)) items.push_back(sampleTabItem(tab, badge));
    if (search) items.push_back(PelyxTabItem<std::string>::search(searchTab.id, searchTab.title, searchTab.symbol));
    return items;
}

std::string tabItemSnippet(const SampleTab& tab, double badge) {
    std::vector<std::string> arguments{"id: " + string(tab.id), "title: " + string(tab.title),
                                       "systemImage: " + string(tab.symbol)};
    if (isBadged(tab, badge)) arguments.push_back("badge: .count(" + SwiftLiteral::number(std::trunc(badge)) + ")");
    return SnippetText::callText("PelyxTabItem", arguments);
}

// A depth of 4 takes three folders, Home, Projects and 2026, and then the current level. Depths
// beyond 6 add nothing, as the table has five folders.
std::vector<BreadcrumbLevel> breadcrumbLevels(double depth, bool rootSymbol, const std::string& current) {
    static const std::vector<std::string> folders{"Home", "Projects", "2026", "Client workshop", "Archive"};
    std::vector<BreadcrumbLevel> levels;
    for (const std::string& folder : firstSampleItems(folders, std::trunc(depth) - 1))
        levels.push_back({folder, std::nullopt});
    // Runs before the current level is added, so the symbol can only go to a folder. The empty
    // check covers a depth of 1, where no folder is taken and front() would be undefined.
    if (rootSymbol && !levels.empty()) levels.front().symbol = "house";
    levels.push_back({current, std::nullopt});
    return levels;
}

std::vector<PelyxBreadcrumbItem<int>> breadcrumbItems(const std::vector<BreadcrumbLevel>& levels) {
    std::vector<PelyxBreadcrumbItem<int>> items;
    items.reserve(levels.size());
    for (const BreadcrumbLevel& level : levels)
        items.emplace_back(static_cast<int>(items.size()), level.title, level.symbol);
    return items;
}

std::string breadcrumbItemLiteral(int id, const BreadcrumbLevel& level) {
    std::vector<std::string> arguments{"id: " + std::to_string(id), "title: " + string(level.title)};
    if (level.symbol) arguments.push_back("systemImage: " + string(*level.symbol));
    return SnippetText::callText("PelyxBreadcrumbItem", arguments);
}

const SampleAction& sortAction() {
    static const SampleAction sort{"sort", "Sort", "arrow.up.arrow.down"};
    return sort;
}

const std::vector<SampleAction>& sampleBarActions() {
    using enum PelyxToolbarActionPriority;
    static const std::vector<SampleAction> actions{
        {"new", "New note", "square.and.pencil", high},
        {"share", "Share", "square.and.arrow.up", normal},
        {"flag", "Flag", "flag", normal},
        {"delete", "Delete all", "trash", low, true},
    };
    return actions;
}

const std::vector<SampleAction>& sampleToolbarActions() {
    using enum PelyxToolbarActionPriority;
    static const std::vector<SampleAction> actions{
        {"share", "Share", "square.and.arrow.up", high},
        {"pin", "Pin", "pin", normal},
        {"duplicate", "Duplicate", "plus.square.on.square", normal},
        {"archive", "Archive", "archivebox", low},
        {"delete", "Delete", "trash", low, true},
    };
    return actions;
}

// The role is set only for destructive samples and otherwise stays as the options default. The
// empty handler lets the button be pressed with no effect on the preview.
PelyxToolbarAction kitAction(const SampleAction& action) {
    PelyxToolbarAction::Options options{.priority = action.priority};
    if (action.isDestructive) options.role = ui::ButtonRole::destructive;
    return PelyxToolbarAction(action.id, ui::Text(action.title), action.symbol, options, [] {});
}

std::vector<PelyxToolbarAction> kitActions(const std::vector<SampleAction>& actions, double count) {
    std::vector<PelyxToolbarAction> kit;
    for (const SampleAction& action : firstSampleItems(actions, count)) kit.push_back(kitAction(action));
    return kit;
}

std::string toolbarActionLiteral(const SampleAction& action) {
    std::vector<std::string> arguments{"id: " + string(action.id), "title: " + string(action.title),
                                       "systemImage: " + string(action.symbol)};
    if (action.isDestructive) arguments.push_back("role: .destructive");
    // Normal priority is left unwritten, matching the default in SampleAction. The sample "Delete
    // all" gets both extras, role: .destructive and then priority: .low.
    if (action.priority == PelyxToolbarActionPriority::low)
        arguments.push_back("priority: .low");
    else if (action.priority == PelyxToolbarActionPriority::high)
        arguments.push_back("priority: .high");
    return SnippetText::callText("PelyxToolbarAction", arguments) + " { }";
}

std::vector<std::string> toolbarActionLiterals(const std::vector<SampleAction>& actions, double count) {
    std::vector<std::string> literals;
    for (const SampleAction& action : firstSampleItems(actions, count))
        literals.push_back(toolbarActionLiteral(action));
    return literals;
}

}  // namespace NavigationSamples
