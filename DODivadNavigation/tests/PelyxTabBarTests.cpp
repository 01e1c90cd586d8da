/*
 * Hosts the tab bar over a navigation state that the fixture owns, then compares what is on screen
 * with what was written to that state. Tapping tabs, links and the back button changes the state
 * through its binding. Changes made by a test go the other way: it sets a new state and updates
 * the host. Other cases cover badges, the place of the search tab in wide and compact layouts, and
 * options that must leave the layout alone.
 */
#include "DODivadNavigation/PelyxTabBar.h"

#include <gtest/gtest.h>

#include "DODivadNavigation/PelyxTabRouter.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "NavigationTestSupport.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Stacks.h"

namespace {

using State = PelyxTabNavigationState<std::string, std::string>;
using TabItem = PelyxTabItem<std::string>;
using kit_test::Owned;

// The link values carry the tab's name, so an element such as "today-1" in a path shows which tab
// pushed it.
ui::View tabRoot(const std::string& tab) {
    return ui::VStack({ui::Text("Root of " + tab), ui::NavigationLink("Open first", ui::AnyHashable(tab + "-1")),
                       ui::NavigationLink("Open second", ui::AnyHashable(tab + "-2"))});
}

// Each page links to its own route plus "+", which lets a test push as deep as it likes: "today-1"
// leads to "today-1+".
ui::View episode(const std::string& route) {
    return ui::VStack({ui::Text("Page " + route), ui::NavigationLink("Open next", ui::AnyHashable(route + "+"))});
}

struct TabBarFixture : ::testing::Test {
    // Shared by every host a test creates, because each tab bar gets a binding to this one state.
    Owned<State> state{State("today")};
    // Read each time tabBar() runs. A test that edits a tab has to create a new host to see the
    // change.
    std::vector<TabItem> tabs{
        TabItem("today", "Today", "sun.max"), TabItem("inbox", "Inbox", "tray", PelyxTabBadge::count(3)),
        TabItem("library", "Library", "square.stack"), TabItem::search("search", "Search", "magnifyingglass")};

    ui::View tabBar() {
        return PelyxTabBar<std::string, std::string>(tabs, state.binding(), PelyxTabBarMinimizeBehavior::automatic,
                                                     tabRoot, episode);
    }
    std::unique_ptr<ui::TestHost> show() { return kit_test::host(tabBar(), {.windowSize = {900, 560}}); }
};

TEST_F(TabBarFixture, EachTabKeepsItsStackWhileAnotherIsShown) {
    auto host = show();
    EXPECT_TRUE(host->find(ui::byLabel("Today")).traits().contains(ui::AccessibilityTraits::isSelected));
    host->find(ui::byLabel("Open first")).tap();
    host->find(ui::byLabel("Open next")).tap();
    EXPECT_TRUE(host->find(ui::byText("Page today-1+")).exists());
    EXPECT_EQ(state.get().path("today"), (std::vector<std::string>{"today-1", "today-1+"}));

    // Switching tabs must change only the selection. The two pages pushed on "today" stay in the
    // state and are shown again on return.
    host->find(ui::byLabel("Library")).tap();
    EXPECT_EQ(state.get().selection, "library");
    EXPECT_TRUE(host->find(ui::byText("Root of library")).exists());
    host->find(ui::byLabel("Open second")).tap();
    EXPECT_EQ(state.get().path("library"), std::vector<std::string>{"library-2"});

    host->find(ui::byLabel("Today")).tap();
    EXPECT_TRUE(host->find(ui::byText("Page today-1+")).exists());
    EXPECT_EQ(state.get().path("today"), (std::vector<std::string>{"today-1", "today-1+"}));
    host->find(ui::byLabel("Library")).tap();
    EXPECT_TRUE(host->find(ui::byText("Page library-2")).exists());
}

TEST_F(TabBarFixture, PoppingToTheRootRemovesTheTabsEntry) {
    auto host = show();
    host->find(ui::byLabel("Open first")).tap();
    ASSERT_TRUE(state.get().paths.contains("today"));
    // The stack holds a single page, so going back empties it. The entry itself must then
    // disappear from the paths, not stay behind as an empty list.
    host->find(ui::byLabel("Back")).tap();
    EXPECT_TRUE(host->find(ui::byText("Root of today")).exists());
    EXPECT_FALSE(state.get().paths.contains("today"));
}

TEST_F(TabBarFixture, FollowingADeepLinkSwitchesTabAndStackInOneStep) {
    // This path function accepts whatever follows the tab name and uses the segments unchanged as
    // the stack.
    const PelyxTabRouter<std::string, std::string> router(
        {"pelyxkit-demo"}, {{"today", "today"}, {"library", "library"}},
        [](const std::vector<std::string>& rest,
           const std::vector<fnd::QueryItem>&) -> std::optional<std::vector<std::string>> { return rest; });
    auto host = show();
    host->find(ui::byLabel("Open first")).tap();

    // The host part names the tab and the rest becomes the path, with "%20" decoded, so the page
    // shown is "Blue Album".
    const auto destination = router.route(fnd::Url::parse("pelyxkit-demo://library/Blue%20Album").value());
    ASSERT_TRUE(destination);
    // Tab and stack are changed on a copy and written back with one set, so the tab bar does not
    // see the new tab with its old stack.
    State followed = state.get();
    followed.apply(*destination);
    state.set(followed);
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel("Library")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_TRUE(host->find(ui::byText("Page Blue Album")).exists());
    // The page pushed before the link was followed is still there, since the destination replaces
    // the stack of "library" alone.
    host->find(ui::byLabel("Today")).tap();
    EXPECT_TRUE(host->find(ui::byText("Page today-1")).exists());

    EXPECT_FALSE(router.route(fnd::Url::parse("pelyxkit-demo://settings").value()));
}

TEST_F(TabBarFixture, BadgesReadAsTheFormatterWritesThem) {
    struct Case {
        std::optional<PelyxTabBadge> badge;
        std::string value;
    };
    const std::vector<Case> cases{
        {PelyxTabBadge::count(3), "3"},         {PelyxTabBadge::count(1000), "1,000"}, {PelyxTabBadge::count(0), ""},
        {PelyxTabBadge::text("  New "), "New"}, {PelyxTabBadge::text("   "), ""},      {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Index 1 is the Inbox tab. A badge without text must give an empty accessibility value,
        // so the last cases expect "" and skip the search for visible text.
        tabs[1].badge = c.badge;
        auto host = show();
        EXPECT_EQ(host->find(ui::byLabel("Inbox")).value(), c.value);
        if (!c.value.empty()) EXPECT_TRUE(host->find(ui::byText(c.value)).exists()) << c.value;
    }
}

TEST_F(TabBarFixture, TheSearchTabStandsApartAboveTheSidebarOrAtTheEndOfTheBar) {
    auto sidebar = show();
    // At the default size class the tabs form a sidebar, where search comes above the other tabs
    // though it is last in the list.
    const ui::Rect search = sidebar->find(ui::byLabel("Search")).frame();
    for (const char* title : {"Today", "Inbox", "Library"})
        EXPECT_LT(search.maxY(), sidebar->find(ui::byLabel(title)).frame().minY()) << title;

    // The compact size class turns the same tabs into a bar, in which search lies to the right of
    // all the others.
    auto bar = kit_test::host(tabBar(), {.sizeClass = ui::UserInterfaceSizeClass::compact, .windowSize = {500, 560}});
    const ui::Rect trailing = bar->find(ui::byLabel("Search")).frame();
    for (const char* title : {"Today", "Inbox", "Library"})
        EXPECT_GT(trailing.minX(), bar->find(ui::byLabel(title)).frame().maxX()) << title;
}

TEST_F(TabBarFixture, TheTabBarNeverCorrectsTheStateItIsGiven) {
    // The state names a tab that the bar does not have, both as selection and as a path.
    state.set(State("gone", {{"gone", {"x"}}, {"today", {"today-2"}}}));
    auto host = show();
    for (const char* title : {"Today", "Inbox", "Library", "Search"})
        EXPECT_FALSE(host->find(ui::byLabel(title)).traits().contains(ui::AccessibilityTraits::isSelected)) << title;
    // Showing the view has written nothing back. Cleaning up is left to the caller, who does it
    // with prune below.
    EXPECT_EQ(state.get().selection, "gone");
    EXPECT_TRUE(state.get().paths.contains("gone"));

    State pruned = state.get();
    // "gone" is not among the valid tabs, so its path is dropped and the selection falls back to
    // "today", whose stored page "today-2" then appears.
    pruned.prune({"today", "inbox", "library", "search"}, "today");
    state.set(pruned);
    host->update();
    EXPECT_TRUE(host->find(ui::byText("Page today-2")).exists());
}

TEST_F(TabBarFixture, AnyMinimizeBehaviourOrAccessoryLeavesTheTabViewAsItIs) {
    auto plain = show();
    // The frame without an accessory serves as the reference for every behaviour below.
    const ui::Rect tabFrame = plain->find(ui::byLabel("Library")).frame();
    for (PelyxTabBarMinimizeBehavior behavior : allCases<PelyxTabBarMinimizeBehavior>) {
        auto host = kit_test::host(PelyxTabBar<std::string, std::string>(tabs, state.binding(), behavior, tabRoot,
                                                                         episode, ui::Text("Now playing")),
                                   {.windowSize = {900, 560}});
        EXPECT_EQ(host->find(ui::byLabel("Library")).frame(), tabFrame) << rawValue(behavior);
        // The accessory is passed in but must not appear in the window.
        EXPECT_FALSE(host->find(ui::byText("Now playing")).exists()) << rawValue(behavior);
    }
    EXPECT_EQ(fromRawValue<PelyxTabBarMinimizeBehavior>("onScrollUp"), PelyxTabBarMinimizeBehavior::onScrollUp);
    // An unknown raw value gives no behaviour, not a default one.
    EXPECT_EQ(fromRawValue<PelyxTabBarMinimizeBehavior>("minimize"), std::nullopt);
}

}  // namespace
