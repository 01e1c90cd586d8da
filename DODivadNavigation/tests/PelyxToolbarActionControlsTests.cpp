/*
 * Hosts the toolbar controls and checks which actions appear as buttons and which move into the
 * "More Actions" menu. The actions write to a log when they run, so a test can tell that a tap, a
 * menu choice or a shortcut reached the right one, and in which order. Capacity, priority, the
 * enabled flag and the available width each affect the result. Menu items can be queried only
 * while the menu is open, so tests tap its button first.
 */
#include "DODivadNavigation/PelyxToolbarActionControls.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "NavigationTestSupport.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

using navigation_test::numberedActions;
using navigation_test::numberedTitles;
using navigation_test::shownButtons;

// The spacer takes up the remaining height below the controls.
ui::View controls(std::vector<PelyxToolbarAction> actions, int capacity) {
    return ui::VStack({ui::View(PelyxToolbarActionControls(std::move(actions), capacity)), ui::Spacer()});
}

const ui::Query moreActionsButton = ui::byLabel("More Actions");

TEST(PelyxToolbarActionControlsTests, ShowsTheButtonsTheCapacityKeepsAndTheRestInTheMenu) {
    struct Case {
        int count;
        int capacity;
        std::vector<std::string> buttons;
        std::vector<std::string> menu;
    };
    // The menu button uses up one place of the capacity. Five actions at capacity 4 therefore
    // leave three buttons, and at capacity 1 the menu takes the only place. Four actions at
    // capacity 4 need no menu and all stay.
    const std::vector<Case> cases{
        {0, 3, {}, {}},
        {4, 4, numberedTitles(4), {}},
        {5, 4, {"Action 1", "Action 2", "Action 3"}, {"Action 4", "Action 5"}},
        {2, 1, {}, {"Action 1", "Action 2"}},
        {3, 0, {}, {"Action 1", "Action 2", "Action 3"}},
    };
    for (const Case& c : cases) {
        // The actions write here when they run, so it is declared before the host and outlives it.
        std::vector<std::string> log;
        auto host = kit_test::host(controls(numberedActions(c.count, log), c.capacity));
        const std::string name = std::to_string(c.count) + " actions, capacity " + std::to_string(c.capacity);
        EXPECT_EQ(shownButtons(*host, numberedTitles(c.count)), c.buttons) << name;
        EXPECT_EQ(host->find(moreActionsButton).exists(), !c.menu.empty()) << name;
        // Without overflow there is no menu button to inspect or open.
        if (c.menu.empty()) continue;
        EXPECT_EQ(host->find(moreActionsButton).symbolName(), "ellipsis") << name;
        host->find(moreActionsButton).tap();
        EXPECT_EQ(ui::openMenuItems(*host), c.menu) << name;
    }
}

TEST(PelyxToolbarActionControlsTests, AHighPriorityActionAtTheEndKeepsItsButtonAfterTheOthers) {
    std::vector<std::string> log;
    std::vector<PelyxToolbarAction> actions = numberedActions(4, log);
    // Capacity 3 leaves two places beside the menu. Action 4 takes one for its high priority, and
    // Action 1 the other as the first of the normal ones. Action 3 goes to the menu along with the
    // low Action 2.
    actions[3].priority = PelyxToolbarActionPriority::high;
    actions[1].priority = PelyxToolbarActionPriority::low;
    auto host = kit_test::host(controls(actions, 3));
    EXPECT_EQ(shownButtons(*host, numberedTitles(4)), (std::vector<std::string>{"Action 1", "Action 4"}));
    // Priority decides who stays, not where: Action 4 remains to the right of Action 1, and the
    // menu button comes last.
    EXPECT_LT(host->find(ui::byLabel("Action 1")).frame().maxX(), host->find(ui::byLabel("Action 4")).frame().minX());
    EXPECT_LT(host->find(ui::byLabel("Action 4")).frame().maxX(), host->find(moreActionsButton).frame().minX());

    ui::chooseMenuItem(*host, moreActionsButton, {"Action 3"});
    host->find(ui::byLabel("Action 4")).tap();
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "a4"}));
}

TEST(PelyxToolbarActionControlsTests, ADisabledActionIsShownButInertAsButtonAndAsMenuItem) {
    std::vector<std::string> log;
    std::vector<PelyxToolbarAction> actions = numberedActions(3, log);
    actions[0].isEnabled = false;
    actions[2].isEnabled = false;
    // Of three actions at capacity 2, only Action 1 is a button. Actions 2 and 3 share the menu,
    // one enabled and one not, so the two can be compared there.
    auto host = kit_test::host(controls(actions, 2));
    EXPECT_FALSE(host->find(ui::byLabel("Action 1")).isEnabled());
    host->find(ui::byLabel("Action 1")).tap();
    host->find(moreActionsButton).tap();
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(*host, "Action 3"));
    EXPECT_TRUE(ui::isOpenMenuItemEnabled(*host, "Action 2"));
    // The menu is open, so this taps the disabled item in it. Neither this tap nor the one on the
    // button may reach the log.
    host->find(ui::byLabel("Action 3")).tap();
    EXPECT_TRUE(log.empty());
}

TEST(PelyxToolbarActionControlsTests, AnEnclosingDisabledPlaceDisablesEnabledActions) {
    std::vector<std::string> log;
    // The actions themselves are enabled; the surrounding view disables them, and that must win.
    auto host = kit_test::host(controls(numberedActions(1, log), 3).disabled(true));
    EXPECT_FALSE(host->find(ui::byLabel("Action 1")).isEnabled());
}

TEST(PelyxToolbarActionControlsTests, AVisibleActionRunsByItsKeyboardShortcut) {
    std::vector<std::string> log;
    std::vector<PelyxToolbarAction> actions = numberedActions(2, log);
    actions[0].shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{'n'}};
    actions[1].shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{'d'}};
    auto host = kit_test::host(controls(actions, 3));
    // Pressed in the opposite order to the list, so the log shows that each shortcut runs its own
    // action.
    host->pressShortcut(ui::KeyboardShortcut{ui::KeyEquivalent{'d'}});
    host->pressShortcut(ui::KeyboardShortcut{ui::KeyEquivalent{'n'}});
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a1"}));
}

TEST(PelyxToolbarActionControlsTests, AnActionInTheClosedMenuRunsByItsShortcutUnlessDisabled) {
    std::vector<std::string> log;
    std::vector<PelyxToolbarAction> actions = numberedActions(4, log);
    actions[2].shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{'d'}};
    actions[3].shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{'e'}};
    actions[3].isEnabled = false;
    // Only Action 1 keeps a button. Actions 3 and 4 are in the menu, the first enabled and the
    // second not.
    auto host = kit_test::host(controls(actions, 2));
    // The item does not exist on screen while the menu is closed, yet its shortcut must work in
    // the next step.
    ASSERT_FALSE(host->find(ui::byLabel("Action 3")).exists());
    host->pressShortcut(ui::KeyboardShortcut{ui::KeyEquivalent{'d'}});
    host->pressShortcut(ui::KeyboardShortcut{ui::KeyEquivalent{'e'}});
    EXPECT_EQ(log, std::vector<std::string>{"a3"});

    // Open, the menu answers the shortcut once, and closes.
    host->find(moreActionsButton).tap();
    host->pressShortcut(ui::KeyboardShortcut{ui::KeyEquivalent{'d'}});
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "a3"}));
    EXPECT_FALSE(host->find(ui::byLabel("Action 3")).exists());
}

TEST(PelyxToolbarActionControlsTests, ANarrowPlaceOverflowsIntoTheMenuInsteadOfClippingButtons) {
    std::vector<std::string> log;
    const std::vector<PelyxToolbarAction> actions = numberedActions(5, log);
    auto wide = kit_test::host(controls(actions, 5));
    EXPECT_EQ(shownButtons(*wide, numberedTitles(5)).size(), 5u);
    // The span from the first button to the last when nothing overflows, used to choose a width
    // that is too small.
    const double widthOfAll =
        wide->find(ui::byLabel("Action 5")).frame().maxX() - wide->find(ui::byLabel("Action 1")).frame().minX();

    // Capacity still allows all five, so here it is the width, at 60 percent of what they need,
    // that forces the overflow.
    auto narrow = kit_test::host(ui::VStack(
        {ui::View(PelyxToolbarActionControls(actions, 5)).frame(widthOfAll * 0.6, std::nullopt), ui::Spacer()}));
    const std::vector<std::string> shown = shownButtons(*narrow, numberedTitles(5));
    EXPECT_LT(shown.size(), 4u);
    ASSERT_TRUE(narrow->find(moreActionsButton).exists());
    narrow->find(moreActionsButton).tap();
    // Buttons and menu items together must add up to all five actions, so none is lost or shown
    // twice.
    EXPECT_EQ(ui::openMenuItems(*narrow).size() + shown.size(), 5u);
    // With equal priorities the last action is among the first to overflow, so this tap lands on a
    // menu item.
    narrow->find(ui::byLabel("Action 5")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"a5"});

    // Ten points leave no room for any action button, but the menu button stays so that the
    // actions can still be reached.
    auto tiny = kit_test::host(
        ui::VStack({ui::View(PelyxToolbarActionControls(actions, 5)).frame(10, std::nullopt), ui::Spacer()}));
    EXPECT_TRUE(shownButtons(*tiny, numberedTitles(5)).empty());
    EXPECT_TRUE(tiny->find(moreActionsButton).exists());
}

}  // namespace
