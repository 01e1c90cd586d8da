/*
 * Checks the Swift source text that the tab bar, navigation bar, toolbar, sidebar and breadcrumb
 * descriptors generate, and the sample tables behind them. Each snippet case names a descriptor
 * builder, a variant, a map of value changes and the expected text; an empty variant with an empty
 * map stands for the defaults. Small functions assemble the expected text from fragments, except
 * for the toolbar, whose cases are spelled out whole. Indentation, commas and line breaks are part
 * of the fragments, so a change to a generator's layout has to be repeated here. The last test
 * calls the sample functions directly, to reach counts outside the range of the tables.
 */
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "support/DescriptorTestSupport.h"

namespace navigation_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;
namespace nav = NavigationDescriptors;

// --- Tab bar ------------------------------------------------------------------------------------

const std::string today = R"(        PelyxTabItem(id: "today", title: "Today", systemImage: "sun.max"),)";
// Holds the badge count of the default values. Cases with another count, or with no badge, spell
// out their own Inbox line instead of using this one.
const std::string inbox3 =
    R"(        PelyxTabItem(id: "inbox", title: "Inbox", systemImage: "tray", badge: .count(3)),)";
const std::string library = R"(        PelyxTabItem(id: "library", title: "Library", systemImage: "square.stack"),)";
const std::string profile = R"(        PelyxTabItem(id: "profile", title: "Profile", systemImage: "person"),)";
// The search tab is a separate entry with its own flag, and it comes last whatever the number of
// ordinary tabs before it.
const std::string searchTab =
    R"(        PelyxTabItem(id: "search", title: "Search", systemImage: "magnifyingglass", isSearch: true),)";

// Each entry of tabLines must bring its own eight-space indent and trailing comma. minimize is the
// bare case name without its dot, and an empty string leaves the argument out. accessory is pasted
// unchanged after the final brace, so it has to start with its own space.
std::string tabBarSnippet(const std::vector<std::string>& tabLines, const std::string& minimize = "",
                          const std::string& accessory = "") {
    std::string tabs;
    // Only the line break is added here, which puts the closing bracket of the array on a line of
    // its own.
    for (const std::string& line : tabLines) tabs += line + "\n";
    // The parentheses around the conditional are needed because + binds tighter than ?:, so
    // without them the text built so far would become the condition. The optional argument brings
    // its comma in front: "onScrollDown" adds a comma, a line break and "minimizeBehavior:
    // .onScrollDown", while an empty value leaves the state argument last with no comma after it.
    return "PelyxTabBar(\n    tabs: [\n" + tabs +
           "    ],\n"
           "    // Use a @State property in a real screen: a constant keeps the first tab selected.\n"
           "    state: .constant(PelyxTabNavigationState<String, String>(selection: \"today\"))" +
           (minimize.empty() ? "" : ",\n    minimizeBehavior: ." + minimize) +
           "\n) { tab in\n"
           "    List([\"The shape of quiet rooms\", \"Concrete, light and shadow\", \"A ferry timetable in winter\"], "
           "id: \\.self) { episode in\n"
           "        NavigationLink(episode, value: episode)\n"
           "    }\n"
           "    .navigationTitle(tab.capitalized)\n"
           "} destination: { route in\n"
           "    Text(route)\n"
           "}" +
           accessory;
}

// The "two-tabs" variant writes Inbox without a badge, and a badge of 1 set on top of that variant
// brings the argument back. Choosing "never" is still written out, so leaving out minimizeBehavior
// means the value is at its default, not that the bar stays at full size.
TEST(NavigationDescriptorsTests, TabBarSnippetListsTheSampleTabsAndTheChosenBehaviour) {
    // Starts with a space because it follows the closing brace of the destination closure on the
    // same line.
    const std::string nowPlaying = " bottomAccessory: {\n    Label(\"Now playing\", systemImage: \"play.fill\")\n}";
    // The fields of a row are the case name, the builder, the variant, the changes laid over that
    // variant, and the expected snippet. The changes win over the variant, as the badge of 1 on
    // "two-tabs" shows.
    expectSnippets({
        {"defaults", &nav::tabBar, "", {}, tabBarSnippet({today, inbox3, library, searchTab})},
        {"two tabs",
         &nav::tabBar,
         "two-tabs",
         {},
         tabBarSnippet({today, R"(        PelyxTabItem(id: "inbox", title: "Inbox", systemImage: "tray"),)"})},
        {"minimizes on scroll",
         &nav::tabBar,
         "minimize",
         {},
         tabBarSnippet({today, inbox3, library, profile, searchTab}, "onScrollDown")},
        {"accessory",
         &nav::tabBar,
         "accessory",
         {},
         tabBarSnippet({today, inbox3, library, searchTab}, "", nowPlaying)},
        {"badge 99, on scroll up",
         &nav::tabBar,
         "",
         {{"badge", V::number(99)}, {"minimize", V::choice("onScrollUp")}},
         tabBarSnippet(
             {today, R"(        PelyxTabItem(id: "inbox", title: "Inbox", systemImage: "tray", badge: .count(99)),)",
              library, searchTab},
             "onScrollUp")},
        {"never",
         &nav::tabBar,
         "two-tabs",
         {{"minimize", V::choice("never")}, {"badge", V::number(1)}},
         tabBarSnippet(
             {today, R"(        PelyxTabItem(id: "inbox", title: "Inbox", systemImage: "tray", badge: .count(1)),)"},
             "never")},
    });
}

// --- Navigation bar -----------------------------------------------------------------------------

const std::string notesBody =
    ") {\n"
    "    List([\"Quarterly review\", \"Trip to Lisbon\", \"Reading list\"], id: \\.self) { note in\n"
    "        Text(note)\n"
    "    }\n"
    "}";
// Indented by four spaces, because the trailing array sits directly inside the call. The toolbar's
// actions are nested deeper and need more indent, so these lines can't be reused there.
const std::string newNote =
    R"(    PelyxToolbarAction(id: "new", title: "New note", systemImage: "square.and.pencil", priority: .high) { },)";
// No priority is written for this action, whereas the toolbar's own Share action carries .high.
// The two samples share an id and a title but are different entries.
const std::string share =
    R"(    PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up") { },)";

// An unused argument disappears together with its comma: zero trailing actions leave no empty
// array behind. A subtitle of two spaces counts as text and is written as it stands. Quotes and
// backslashes in the title are escaped for a Swift literal, so a typed backslash becomes two and
// each quote gains one in front.
TEST(NavigationDescriptorsTests, NavigationBarSnippetWritesOnlyTheArgumentsInUse) {
    // Ends at the bracket with no comma, because notesBody follows and opens with the parenthesis
    // that closes the argument list. The "actions" case builds its own longer array from the same
    // two lines, then adds Flag and Delete all.
    const std::string trailing2 = "trailing: [\n" + newNote + "\n" + share + "\n]";
    expectSnippets({
        {"defaults",
         &nav::navigationBar,
         "",
         {},
         "PelyxNavigationBar(\"Notes\", subtitle: \"3 notes\", " + trailing2 + notesBody},
        {"large",
         &nav::navigationBar,
         "large",
         {},
         "PelyxNavigationBar(\"Notes\", subtitle: \"3 notes\", titleDisplay: .large, " + trailing2 + notesBody},
        {"inline",
         &nav::navigationBar,
         "inline",
         {},
         "PelyxNavigationBar(\"Notes\", titleDisplay: .inline, " + trailing2 + notesBody},
        {"many actions",
         &nav::navigationBar,
         "actions",
         {},
         "PelyxNavigationBar(\"Notes\", subtitle: \"3 notes\", leading: [\n"
         R"(    PelyxToolbarAction(id: "sort", title: "Sort", systemImage: "arrow.up.arrow.down") { },)"
         "\n], trailing: [\n" +
             newNote + "\n" + share + "\n" +
             R"(    PelyxToolbarAction(id: "flag", title: "Flag", systemImage: "flag") { },)" + "\n" +
             R"(    PelyxToolbarAction(id: "delete", title: "Delete all", systemImage: "trash", role: .destructive, priority: .low) { },)" +
             "\n]" + notesBody},
        {"no actions",
         &nav::navigationBar,
         "",
         {{"trailing", V::number(0)}},
         "PelyxNavigationBar(\"Notes\", subtitle: \"3 notes\"" + notesBody},
        {"spaces kept, quotes escaped",
         &nav::navigationBar,
         "",
         {{"title", V::text("Say \"hi\" \\ now")}, {"subtitle", V::text("  ")}, {"trailing", V::number(0)}},
         "PelyxNavigationBar(\"Say \\\"hi\\\" \\\\ now\", subtitle: \"  \"" + notesBody},
    });
}

// --- Toolbar ------------------------------------------------------------------------------------

// The whole text of each case, as a person copies it from the detail screen.
TEST(NavigationDescriptorsTests, ToolbarSnippetWritesTheGroupWithItsPlacementCapacityAndActions) {
    // The action count takes a prefix of one fixed list: 1 gives Share, 3 adds Pin and Duplicate,
    // 4 adds Archive and 5 adds Delete. Placement is left out for "automatic" alone; the default,
    // .trailing, is written. A capacity needs the "limited" switch: the last case starts from
    // "overflow", which writes 2, turns the switch off and sets 3, and no capacity appears. The
    // expected texts are raw strings, so reindenting them would change what is compared.
    expectSnippets({
        {"defaults",
         &nav::toolbar,
         "",
         {},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", placement: .trailing, actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
            PelyxToolbarAction(id: "pin", title: "Pin", systemImage: "pin") { },
            PelyxToolbarAction(id: "duplicate", title: "Duplicate", systemImage: "plus.square.on.square") { },
            PelyxToolbarAction(id: "archive", title: "Archive", systemImage: "archivebox", priority: .low) { },
        ]),
    ])
})"},
        {"overflow",
         &nav::toolbar,
         "overflow",
         {},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", placement: .trailing, capacity: 2, actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
            PelyxToolbarAction(id: "pin", title: "Pin", systemImage: "pin") { },
            PelyxToolbarAction(id: "duplicate", title: "Duplicate", systemImage: "plus.square.on.square") { },
            PelyxToolbarAction(id: "archive", title: "Archive", systemImage: "archivebox", priority: .low) { },
            PelyxToolbarAction(id: "delete", title: "Delete", systemImage: "trash", role: .destructive, priority: .low) { },
        ]),
    ])
})"},
        {"bottom",
         &nav::toolbar,
         "bottom",
         {},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", placement: .bottom, actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
            PelyxToolbarAction(id: "pin", title: "Pin", systemImage: "pin") { },
            PelyxToolbarAction(id: "duplicate", title: "Duplicate", systemImage: "plus.square.on.square") { },
        ]),
    ])
})"},
        {"secondary",
         &nav::toolbar,
         "secondary",
         {},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", placement: .secondary, actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
            PelyxToolbarAction(id: "pin", title: "Pin", systemImage: "pin") { },
            PelyxToolbarAction(id: "duplicate", title: "Duplicate", systemImage: "plus.square.on.square") { },
            PelyxToolbarAction(id: "archive", title: "Archive", systemImage: "archivebox", priority: .low) { },
        ]),
    ])
})"},
        {"automatic",
         &nav::toolbar,
         "",
         {{"placement", V::choice("automatic")}, {"actions", V::number(1)}},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
        ]),
    ])
})"},
        {"capacity without fixed capacity",
         &nav::toolbar,
         "overflow",
         {{"limited", V::bool_(false)}, {"capacity", V::number(3)}},
         R"(NavigationStack {
    ScrollView {
        Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
            .padding()
    }
    .navigationTitle("Document")
    .pelyxToolbar([
        PelyxToolbarGroup(id: "document", placement: .trailing, actions: [
            PelyxToolbarAction(id: "share", title: "Share", systemImage: "square.and.arrow.up", priority: .high) { },
            PelyxToolbarAction(id: "pin", title: "Pin", systemImage: "pin") { },
            PelyxToolbarAction(id: "duplicate", title: "Duplicate", systemImage: "plus.square.on.square") { },
            PelyxToolbarAction(id: "archive", title: "Archive", systemImage: "archivebox", priority: .low) { },
            PelyxToolbarAction(id: "delete", title: "Delete", systemImage: "trash", role: .destructive, priority: .low) { },
        ]),
    ])
})"},
    });
}

// --- Sidebar ------------------------------------------------------------------------------------

std::string sidebarSnippet(bool twoSections, bool badges, const std::string& tail,
                           const std::string& title = "\"Mail\"") {
    // title must arrive as a finished Swift literal with its quotes and escapes, since it is
    // pasted in unchanged. Inbox and Drafts get their badges from the flag alone, while Sent and
    // Archive have none in either case.
    std::string text = "PelyxSidebar(" + title +
                       ", sections: [\n"
                       "    PelyxSidebarSection(id: \"mailboxes\", title: \"Mailboxes\", items: [\n"
                       "        PelyxSidebarItem(id: \"inbox\", title: \"Inbox\", systemImage: \"tray\"" +
                       std::string(badges ? ", badge: 12" : "") +
                       "),\n"
                       "        PelyxSidebarItem(id: \"drafts\", title: \"Drafts\", systemImage: \"doc\"" +
                       (badges ? ", badge: 2" : "") +
                       "),\n"
                       "        PelyxSidebarItem(id: \"sent\", title: \"Sent\", systemImage: \"paperplane\"),\n"
                       "        PelyxSidebarItem(id: \"archive\", title: \"Archive\", systemImage: \"archivebox\"),\n"
                       "    ]),\n";
    // The Labels section has one badge, the 4 on Receipts, so that badge needs both flags. The
    // std::string wrapper is required here: the operand to its left is a plain literal, and two
    // character pointers can't be added.
    if (twoSections)
        text +=
            "    PelyxSidebarSection(id: \"labels\", title: \"Labels\", items: [\n"
            "        PelyxSidebarItem(id: \"travel\", title: \"Travel\", systemImage: \"airplane\"),\n"
            "        PelyxSidebarItem(id: \"receipts\", title: \"Receipts\", systemImage: \"receipt\"" +
            std::string(badges ? ", badge: 4" : "") +
            "),\n"
            "    ]),\n";
    // tail follows the selection argument directly, so it must begin with a comma and a space, or
    // be empty to add nothing.
    return text + "], selection: .constant(\"inbox\")" + tail + ") { id in\n    Text(id ?? \"Select a mailbox\")\n}";
}

// Search has three written forms: a prompt gives searchPrompt, an empty prompt gives no argument
// at all, and search turned off gives isSearchable: false. The "no search" case also sets the
// prompt to "Find", which must not reach the text. The "single" variant drops the Labels section
// and the badges together.
TEST(NavigationDescriptorsTests, SidebarSnippetWritesTheSectionsBadgesAndSearch) {
    expectSnippets({
        {"defaults", &nav::sidebar, "", {}, sidebarSnippet(true, true, ", searchPrompt: \"Search mailboxes\"")},
        {"no search",
         &nav::sidebar,
         "plain",
         {{"prompt", V::text("Find")}},
         sidebarSnippet(true, true, ", isSearchable: false")},
        {"single section",
         &nav::sidebar,
         "single",
         {},
         sidebarSnippet(false, false, ", searchPrompt: \"Search mailboxes\"")},
        {"empty prompt",
         &nav::sidebar,
         "",
         {{"prompt", V::text("")}, {"badges", V::bool_(false)}},
         sidebarSnippet(true, false, "")},
        {"quoted title",
         &nav::sidebar,
         "plain",
         {{"title", V::text("\"Work\"")}},
         sidebarSnippet(true, true, ", isSearchable: false", "\"\\\"Work\\\"\"")},
    });
}

// --- Breadcrumb ---------------------------------------------------------------------------------

std::string breadcrumbSnippet(const std::vector<std::string>& items, const std::string& visible = "") {
    // An item is everything that goes after "title: ", not just a name. It must carry its own
    // quotes and may go on with further arguments.
    std::string lines;
    // Ids are positions counted from 0, so inserting a level renumbers those after it. With the
    // Home item in first place the line reads id: 0, title: "Home", systemImage: "house".
    for (std::size_t index = 0; index < items.size(); ++index)
        lines += "    PelyxBreadcrumbItem(id: " + std::to_string(index) + ", title: " + items[index] + "),\n";
    // visible sits right behind the closing bracket and therefore brings its own leading comma.
    return "PelyxBreadcrumb([\n" + lines + "]" + visible + ") { _ in\n    // navigate to the selected level\n}";
}

// The last level takes its title from the "current" value. When that value is empty the level
// stays in the path with an empty title, so the number of levels doesn't depend on what is typed.
// The "short" variant also drops the house symbol, which is why its cases use a plain "Home" item.
TEST(NavigationDescriptorsTests, BreadcrumbSnippetNumbersTheLevelsAndWritesANonDefaultVisibleCount) {
    // Closes the title's quotes and carries on with a second argument, which works because
    // breadcrumbSnippet pastes items in without quoting them.
    const std::string home = "\"Home\", systemImage: \"house\"";
    expectSnippets({
        {"defaults", &nav::breadcrumb, "", {}, breadcrumbSnippet({home, "\"Projects\"", "\"2026\"", "\"Photos\""})},
        {"collapse",
         &nav::breadcrumb,
         "collapse",
         {},
         breadcrumbSnippet({home, "\"Projects\"", "\"2026\"", "\"Client workshop\"", "\"Archive\"", "\"Photos\""},
                           ", maxVisibleItems: 2")},
        {"short path", &nav::breadcrumb, "short", {}, breadcrumbSnippet({"\"Home\"", "\"Photos\""})},
        {"one visible, quoted level",
         &nav::breadcrumb,
         "short",
         {{"maxVisible", V::number(1)}, {"current", V::text("Q\"3\"")}},
         breadcrumbSnippet({"\"Home\"", "\"Q\\\"3\\\"\""}, ", maxVisibleItems: 1")},
        {"empty level", &nav::breadcrumb, "short", {{"current", V::text("")}}, breadcrumbSnippet({"\"Home\"", "\"\""})},
    });
}

// --- Shared samples -----------------------------------------------------------------------------

TEST(NavigationDescriptorsTests, SampleTablesFollowTheCounts) {
    using namespace NavigationSamples;
    // The second argument counts indent levels of four spaces, so 2 gives eight spaces, and a
    // negative level behaves like 0. Every entry ends in a comma, the last one included, but no
    // line break follows the last. An empty list gives an empty string.
    EXPECT_EQ(arrayLiteral({}, 2), "");
    EXPECT_EQ(arrayLiteral({"a"}, 0), "a,");
    EXPECT_EQ(arrayLiteral({"a", "b"}, 2), "        a,\n        b,");
    EXPECT_EQ(arrayLiteral({"x"}, -1), "x,");

    // Folds each tab into one string, with "?" marking the search tab and "*" a badge, so that a
    // single comparison covers order, ids and both flags.
    const auto ids = [](const std::vector<PelyxTabItem<std::string>>& tabs) {
        std::vector<std::string> found;
        for (const auto& tab : tabs) found.push_back(tab.id() + (tab.isSearch ? "?" : "") + (tab.badge ? "*" : ""));
        return found;
    };
    // The arguments are the tab count, the badge count and whether to add search. A badge count of
    // 0 means no badge at all, so "inbox" comes back without its star.
    EXPECT_EQ(ids(sampleTabItems(2, 0, false)), (std::vector<std::string>{"today", "inbox"}));
    // The search tab comes on top of the count: asking for 4 tabs with search gives 5 entries.
    EXPECT_EQ(ids(sampleTabItems(4, 5, true)),
              (std::vector<std::string>{"today", "inbox*", "library", "profile", "search?"}));
    // A count of 9 stops at the four ordinary tabs there are.
    EXPECT_EQ(ids(sampleTabItems(9, 1, false)).size(), 4u);
    // A fractional count loses its fraction: 99.7 gives 99, not 100. Index 1 is Inbox, the tab
    // that carries the badge.
    EXPECT_EQ(*sampleTabItems(2, 99.7, false)[1].badge->countValue(), 99);

    // The path is made of the first depth - 1 fixed levels followed by the current one: depth 4
    // gives Home, Projects, 2026 and then the current title. Depth 9 gives the same six levels as
    // depth 6. The symbol belongs to Home rather than to the first position, so at depth 1, where
    // the current level stands alone, there is none even with rootSymbol set. An empty pair of
    // braces and std::nullopt both mean no symbol.
    struct {
        double depth;
        bool rootSymbol;
        std::string current;
        std::vector<BreadcrumbLevel> levels;
    } const cases[] = {
        {2, true, "Photos", {{"Home", "house"}, {"Photos", std::nullopt}}},
        {4,
         false,
         "",
         {{"Home", std::nullopt}, {"Projects", std::nullopt}, {"2026", std::nullopt}, {"", std::nullopt}}},
        {6,
         true,
         "X",
         {{"Home", "house"}, {"Projects", {}}, {"2026", {}}, {"Client workshop", {}}, {"Archive", {}}, {"X", {}}}},
        {9,
         true,
         "X",
         {{"Home", "house"}, {"Projects", {}}, {"2026", {}}, {"Client workshop", {}}, {"Archive", {}}, {"X", {}}}},
        {1, true, "Only", {{"Only", std::nullopt}}},
    };
    // Depth and current title are printed on failure because the rows have no names; the two
    // together tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(breadcrumbLevels(c.depth, c.rootSymbol, c.current), c.levels) << c.depth << " " << c.current;
}

}  // namespace

}  // namespace navigation_descriptors_tests
