/*
 * Checks the navigation bar from its layout rules up to real interaction. The first test calls the
 * layout functions directly; the others draw a bar in a test host and look at which buttons, menus
 * and texts appear and where. Taps are observed through a log of action ids or through the
 * navigation path. The last test uses the modifier form, for which the test supplies the stack.
 */
#include "DODivadNavigation/PelyxNavigationBar.h"

#include <gtest/gtest.h>

#include "DODivadNavigation/PelyxNavigationBarLayout.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "NavigationTestSupport.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

using kit_test::Conditions;
using navigation_test::numberedActions;
using navigation_test::numberedTitles;
using navigation_test::shownButtons;

const ui::Query moreActions = ui::byLabel("More Actions");

// A screen with one link. The link's value and the destination are both std::string, which is how
// the push finds its page: "lisbon" opens "Note lisbon".
ui::View notes() {
    return ui::VStack({ui::Text("Quarterly review"),
                       ui::NavigationLink("Trip to Lisbon", ui::AnyHashable(std::string("lisbon")))})
        .navigationDestination<std::string>([](const std::string& id) { return ui::Text("Note " + id); });
}

TEST(PelyxNavigationBarLayoutTests, TrailingCapacityShrinksWithWidthAndTextSize) {
    EXPECT_EQ(PelyxNavigationBarLayout::trailingCapacity({}), 4);
    EXPECT_EQ(PelyxNavigationBarLayout::trailingCapacity({.isCompactWidth = true}), 2);
    EXPECT_EQ(PelyxNavigationBarLayout::trailingCapacity({.isAccessibilityTextSize = true}), 1);
    // The accessibility size outweighs the compact width: the result is 1, not 2.
    EXPECT_EQ(PelyxNavigationBarLayout::trailingCapacity({.isCompactWidth = true, .isAccessibilityTextSize = true}), 1);
    using D = PelyxNavigationTitleDisplay;
    // Of these cases, only the large title with both flags set falls back to inline; an automatic
    // title passes through unchanged with the same flags.
    EXPECT_EQ(PelyxNavigationBarLayout::resolvedTitleDisplay(D::large, true, true), D::inline_);
    EXPECT_EQ(PelyxNavigationBarLayout::resolvedTitleDisplay(D::large, true, false), D::large);
    EXPECT_EQ(PelyxNavigationBarLayout::resolvedTitleDisplay(D::automatic, true, true), D::automatic);
    // The enumerator has an underscore because `inline` is a keyword, but its raw value does not.
    // Raw values are matched with their case, so "Large" yields nothing.
    EXPECT_EQ(fromRawValue<D>("inline"), D::inline_);
    EXPECT_EQ(fromRawValue<D>("Large"), std::nullopt);
}

TEST(PelyxNavigationBarTests, TrailingActionsOverflowByWidthClassAndTextSize) {
    struct Case {
        const char* name;
        int count;
        Conditions conditions;
        std::size_t buttons;
        bool hasMenu;
    };
    // The expected buttons follow from the capacities 4, 2 and 1, with the menu taking one place
    // once something overflows. Five actions thus leave 3, 1 and 0 buttons, while four fit a
    // capacity of 4 exactly and need no menu.
    const std::vector<Case> cases{
        {"five at regular width", 5, {}, 3, true},
        {"four at regular width", 4, {}, 4, false},
        {"five in a compact width", 5, {.sizeClass = ui::UserInterfaceSizeClass::compact}, 1, true},
        {"five at an accessibility size", 5, {.textSize = ui::DynamicTypeSize::accessibility2}, 0, true},
    };
    for (const Case& c : cases) {
        // Declared before the host because the actions keep a reference to it.
        std::vector<std::string> log;
        Conditions conditions = c.conditions;
        // The window is equally wide in each case, so the differences come from the size class and
        // text size, not from the room in points.
        conditions.windowSize = {1000, 500};
        auto host = kit_test::host(
            PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {.trailing = numberedActions(c.count, log)}, notes()),
            conditions);
        EXPECT_EQ(shownButtons(*host, numberedTitles(c.count)).size(), c.buttons) << c.name;
        EXPECT_EQ(host->find(moreActions).exists(), c.hasMenu) << c.name;
        // Checks that the trailing group lies after the title, using the menu where there is one
        // and the first button otherwise.
        EXPECT_GT(host->find(ui::byLabel(c.hasMenu ? "More Actions" : "Action 1")).frame().minX(),
                  host->find(ui::byText("Notes")).frame().maxX())
            << c.name;
    }
}

TEST(PelyxNavigationBarTests, OneLeadingActionIsAButtonAndMoreCollapseIntoTheMenu) {
    std::vector<std::string> log;
    auto one = kit_test::host(PelyxNavigationBar(
        ui::LocalizedStringKey{"Notes"},
        {.leading = {PelyxToolbarAction("sort", "Sort", "arrow.up.arrow.down", [&log] { log.push_back("sort"); })}},
        notes()));
    EXPECT_LT(one->find(ui::byLabel("Sort")).frame().maxX(), one->find(ui::byText("Notes")).frame().minX());
    one->find(ui::byLabel("Sort")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"sort"});

    // Two leading actions leave no button at all: both move into the menu, as in a split with a
    // capacity of 1. The menu must be opened before its items can be read.
    auto two = kit_test::host(
        PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {.leading = numberedActions(2, log)}, notes()));
    EXPECT_TRUE(shownButtons(*two, numberedTitles(2)).empty());
    two->find(moreActions).tap();
    EXPECT_EQ(ui::openMenuItems(*two), numberedTitles(2));
}

TEST(PelyxNavigationBarTests, ShowsTheSubtitleOnlyWhenOneIsGiven) {
    auto without = kit_test::host(PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {}, notes()));
    EXPECT_TRUE(without->find(ui::byText("Notes")).exists());
    // The link in the content also counts as a button, so exactly one means the bar added none.
    EXPECT_EQ(without->count(ui::byRole(ui::AccessibilityRole::button)), 1u);  // the link, no bar buttons

    auto with = kit_test::host(
        PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {.subtitle = ui::LocalizedStringKey{"3 notes"}}, notes()));
    EXPECT_GT(with->find(ui::byText("3 notes")).frame().minY(), with->find(ui::byText("Notes")).frame().minY());
}

TEST(PelyxNavigationBarTests, PushesOntoTheCallersPathOrItsOwn) {
    // Without a binding the bar keeps the path itself, so the test can see the push only through
    // the page it shows.
    auto own = kit_test::host(PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {}, notes()));
    own->find(ui::byLabel("Trip to Lisbon")).tap();
    EXPECT_TRUE(own->find(ui::byText("Note lisbon")).exists());

    kit_test::Owned<PelyxNavigationPath> path{{}};
    auto bound = kit_test::host(PelyxNavigationBar(ui::LocalizedStringKey{"Notes"}, {}, notes(), path.binding()));
    bound->find(ui::byLabel("Trip to Lisbon")).tap();
    // An assertion, not an expectation, because front() on an empty path would be undefined.
    ASSERT_EQ(path.get().size(), 1u);
    EXPECT_EQ(path.get().front(), ui::AnyHashable(std::string("lisbon")));
    EXPECT_TRUE(bound->find(ui::byText("Note lisbon")).exists());
    // Emptying the path from outside must pop the page. The host is updated first so that the
    // finds below see the new state and the root screen.
    path.set({});
    bound->update();
    EXPECT_FALSE(bound->find(ui::byText("Note lisbon")).exists());
    EXPECT_TRUE(bound->find(ui::byText("Quarterly review")).exists());
}

TEST(PelyxNavigationBarTests, TheModifierDecoratesAScreenAlreadyInAStack) {
    std::vector<std::string> log;
    // The modifier adds the title and actions to a view in an existing stack, so the body is plain
    // text and no second stack is nested.
    auto host = kit_test::host(ui::NavigationStack(ui::Text("Body").modifier(
        pelyxNavigationBar(ui::LocalizedStringKey{"Inbox"}, {.trailing = numberedActions(1, log)}))));
    EXPECT_TRUE(host->find(ui::byText("Inbox")).exists());
    host->find(ui::byLabel("Action 1")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
}

}  // namespace
