/*
 * These tests host a navigation page whose toolbar holds groups of numbered actions, then read
 * back which buttons are shown and what the More Actions menu contains. Width class, text size,
 * explicit capacity, placement and window width are varied one after another to see what pushes
 * actions out of the bar. The last test needs no window: it checks the table from kit placements
 * to platform places and the raw names of the placements.
 */
#include "DODivadNavigation/PelyxToolbar.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "NavigationTestSupport.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

using kit_test::Conditions;
using navigation_test::numberedActions;
using navigation_test::numberedTitles;
using navigation_test::shownButtons;

// The presence of this control is how the tests tell that a group has overflowed; when every
// action fits, it must not exist.
const ui::Query toolbarMoreActions = ui::byLabel("More Actions");

// The title is more than decoration: the placement test measures the leading and trailing buttons
// against its frame.
ui::View page(std::vector<PelyxToolbarGroup> groups) {
    return ui::NavigationStack(ui::Text("Winter service on the harbour line")
                                   .navigationTitle("Document")
                                   .modifier(pelyxToolbar(std::move(groups))));
}

// Seven actions overflow in all four cases, so the menu is expected each time and only the number
// of buttons left beside it differs. Either a compact width or an accessibility text size is
// enough to bring four buttons down to one.
TEST(PelyxToolbarTests, AGroupWithoutCapacityFollowsTheWidthClassAndTextSize) {
    struct Case {
        const char* name;
        Conditions conditions;
        std::size_t buttons;
    };
    const std::vector<Case> cases{
        {"regular width, standard text", {}, 4},
        {"compact width", {.sizeClass = ui::UserInterfaceSizeClass::compact}, 1},
        {"accessibility text", {.textSize = ui::DynamicTypeSize::accessibility1}, 1},
        {"no size class counts as regular", {.sizeClass = std::nullopt}, 4},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Conditions conditions = c.conditions;
        // The window stays wide so that the conditions, not a lack of room, decide the count. Five
        // actions show in full at this same width in a later test, while seven leave four buttons
        // and the menu.
        conditions.windowSize = {1000, 500};
        auto host = kit_test::host(
            page({PelyxToolbarGroup("g", PelyxToolbarPlacement::trailing, std::nullopt, numberedActions(7, log))}),
            conditions);
        EXPECT_EQ(shownButtons(*host, numberedTitles(7)).size(), c.buttons) << c.name;
        EXPECT_TRUE(host->find(toolbarMoreActions).exists()) << c.name;
    }
}

TEST(PelyxToolbarTests, ChangingTheWidthClassRelaysTheGroupOut) {
    std::vector<std::string> log;
    auto host = kit_test::host(
        page({PelyxToolbarGroup("g", PelyxToolbarPlacement::primary, std::nullopt, numberedActions(7, log))}),
        {.windowSize = {1000, 500}});
    EXPECT_EQ(shownButtons(*host, numberedTitles(7)).size(), 4u);
    // The same host is kept, so the second reading checks that a toolbar already on screen reacts
    // to the new width class, not that a fresh one is built correctly.
    host->updateEnvironment([](ui::EnvironmentValues& environment) {
        environment.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
    });
    EXPECT_EQ(shownButtons(*host, numberedTitles(7)), std::vector<std::string>{"Action 1"});
}

// With capacity 2, six secondary actions still all show and no menu appears. A trailing group
// obeys its number: three actions in a capacity of 3 need no menu, and a capacity of 0 sends all
// three into it.
TEST(PelyxToolbarTests, ExplicitCapacitiesHoldExceptInTheSecondaryPlacement) {
    std::vector<std::string> log;
    auto host =
        kit_test::host(page({
                           PelyxToolbarGroup("secondary", PelyxToolbarPlacement::secondary, 2, numberedActions(6, log)),
                       }),
                       {.windowSize = {1200, 500}});
    EXPECT_EQ(shownButtons(*host, numberedTitles(6)).size(), 6u);
    EXPECT_FALSE(host->find(toolbarMoreActions).exists());

    auto exact =
        kit_test::host(page({PelyxToolbarGroup("g", PelyxToolbarPlacement::trailing, 3, numberedActions(3, log))}));
    EXPECT_EQ(shownButtons(*exact, numberedTitles(3)).size(), 3u);
    EXPECT_FALSE(exact->find(toolbarMoreActions).exists());

    auto none =
        kit_test::host(page({PelyxToolbarGroup("g", PelyxToolbarPlacement::trailing, 0, numberedActions(3, log))}));
    EXPECT_TRUE(shownButtons(*none, numberedTitles(3)).empty());
    // The menu has to be opened before its items can be read.
    none->find(toolbarMoreActions).tap();
    EXPECT_EQ(ui::openMenuItems(*none), numberedTitles(3));
}

TEST(PelyxToolbarTests, ANarrowWindowMovesActionsIntoTheOverflowMenuThatRunsThem) {
    // Running an action writes into this log, so it is declared before the host and outlives it.
    std::vector<std::string> log;
    std::vector<PelyxToolbarAction> actions = numberedActions(5, log);
    // Index 4 is "Action 5", the action that is later expected at the end of the menu and that
    // logs "a5".
    actions[4].priority = PelyxToolbarActionPriority::low;
    auto host = kit_test::host(page({PelyxToolbarGroup("g", PelyxToolbarPlacement::trailing, std::nullopt, actions)}),
                               {.windowSize = {1000, 400}});
    EXPECT_EQ(shownButtons(*host, numberedTitles(5)).size(), 5u);
    EXPECT_FALSE(host->find(toolbarMoreActions).exists());

    host->setSize({260, 400});
    const std::vector<std::string> shown = shownButtons(*host, numberedTitles(5));
    // No exact number is fixed here, only that fewer than four remain. The sum checked below makes
    // sure nothing is lost or doubled: two buttons shown, for example, would require three menu
    // items.
    EXPECT_LT(shown.size(), 4u);
    // This one is an ASSERT because the lines after it measure and tap the control.
    ASSERT_TRUE(host->find(toolbarMoreActions).exists());
    // The overflow control must itself fit inside the 260 points, or the hidden actions could not
    // be reached.
    EXPECT_LE(host->find(toolbarMoreActions).frame().maxX(), 260);
    host->find(toolbarMoreActions).tap();
    const std::vector<std::string> inMenu = ui::openMenuItems(*host);
    EXPECT_EQ(inMenu.size() + shown.size(), 5u);
    EXPECT_EQ(inMenu.back(), "Action 5");
    host->find(ui::byLabel("Action 5")).tap();
    // Comparing the whole log proves that the tapped action ran once and that no other action ran.
    EXPECT_EQ(log, std::vector<std::string>{"a5"});
}

// The right edge of the leading button must lie before the title, and the left edge of the
// trailing button after it. The bottom group has no actions, so the page is also built with a
// group that has nothing to show.
TEST(PelyxToolbarTests, GroupsGoToTheirPlacesInOrder) {
    std::vector<std::string> log;
    auto host = kit_test::host(page({
        PelyxToolbarGroup("lead", PelyxToolbarPlacement::leading, std::nullopt,
                          {PelyxToolbarAction("back", "Library", "books.vertical", [] {})}),
        PelyxToolbarGroup("trail", PelyxToolbarPlacement::trailing, std::nullopt,
                          {PelyxToolbarAction("share", "Share", "square.and.arrow.up", [] {})}),
        PelyxToolbarGroup("empty", PelyxToolbarPlacement::bottom),
    }));
    const ui::Rect title = host->find(ui::byText("Document")).frame();
    EXPECT_LT(host->find(ui::byLabel("Library")).frame().maxX(), title.minX());
    EXPECT_GT(host->find(ui::byLabel("Share")).frame().minX(), title.maxX());
    EXPECT_EQ(host->find(ui::byLabel("Share")).symbolName(), "square.and.arrow.up");
}

TEST(PelyxToolbarPlacementTests, MapsEachPlacementToThePlatformPlace) {
    using P = PelyxToolbarPlacement;
    using T = ui::ToolbarItemPlacement;
    // The mapping cannot be reversed: trailing and primary share one platform place, and so do
    // automatic and bottom.
    const std::vector<std::pair<P, T>> cases{
        {P::automatic, T::automatic},
        {P::leading, T::navigation},
        {P::trailing, T::primaryAction},
        {P::primary, T::primaryAction},
        {P::secondary, T::secondaryAction},
        {P::bottom, T::automatic},
        {P::cancellation, T::cancellationAction},
        {P::confirmation, T::confirmationAction},
    };
    for (const auto& [placement, expected] : cases) {
        EXPECT_EQ(toolbarItemPlacement(placement), expected) << rawValue(placement);
        EXPECT_EQ(isSecondary(placement), placement == P::secondary) << rawValue(placement);
        EXPECT_EQ(fromRawValue<P>(rawValue(placement)), placement);
    }
    // A raw name must match exactly, so a capitalised or different spelling gives no value instead
    // of a nearby placement.
    EXPECT_EQ(fromRawValue<P>("Trailing"), std::nullopt);
    EXPECT_EQ(fromRawValue<P>("bottomBar"), std::nullopt);
}

}  // namespace
