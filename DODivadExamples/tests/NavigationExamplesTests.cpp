// The navigation example screens driven as a person would: the notes behind their navigation
// bar, the tabs with their own stacks, badge and deep links, the breadcrumbs along a path, the
// mail sidebar and the document toolbar with its log; and for every screen its pictures, a
// walk over its controls and the rule that a screen made anew starts afresh.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadExamples/PelyxBreadcrumbExample.h"
#include "DODivadExamples/PelyxNavigationBarExample.h"
#include "DODivadExamples/PelyxSidebarExample.h"
#include "DODivadExamples/PelyxTabBarExample.h"
#include "DODivadExamples/PelyxToolbarExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Text.h"

namespace {

// Tests for a single screen host a new copy of it, press its controls by label, text or shortcut,
// and read the result back from what the host then shows. Small helpers turn element frames into
// ordered lists, so a comparison checks the order on screen as well as presence. Elements are
// found by their visible wording, so a changed label in a screen must be changed here too. The
// table near the end gives each screen a maker, a change and a check for its first state; the
// parameterised tests run on it, and it reuses the helpers defined above it.
const ui::Query moreActions = ui::byLabel("More Actions");
const std::string longNote = "A much longer note title that has to wrap or truncate gracefully";
// This copies longNote while the file's globals are being initialised, so it has to stay below
// that definition. The order is the order the screen is expected to open with, since tests compare
// noteRows with this list directly.
const std::vector<std::string> initialNotes{"Quarterly review", "Trip to Lisbon", longNote};

// The note rows the screen shows, top to bottom.
std::vector<std::string> noteRows(ui::TestHost& host, std::vector<std::string> candidates) {
    // Titles that are not on screen go first, because the sort below reads the frame of each one
    // left. The result holds nothing but candidates: a row whose title was not passed in goes
    // unreported, which is why tests also check the count in the subtitle.
    std::erase_if(candidates, [&host](const std::string& title) { return !host.find(ui::byLabel(title)).exists(); });
    std::sort(candidates.begin(), candidates.end(), [&host](const std::string& a, const std::string& b) {
        return host.find(ui::byLabel(a)).frame().minY() < host.find(ui::byLabel(b)).frame().minY();
    });
    return candidates;
}

// The search is limited to the tab group, so a page title or button with the same label elsewhere
// on the screen cannot be taken for the tab.
bool isSelectedTab(ui::TestHost& host, const std::string& title) {
    return host.find(ui::byLabel(title).within(ui::byRole(ui::AccessibilityRole::tabGroup)))
        .traits()
        .contains(ui::AccessibilityTraits::isSelected);
}

// Uses the same tab group limit as isSelectedTab, so the tap lands on the tab and not on page
// content with that label.
void chooseTab(ui::TestHost& host, const std::string& title) {
    host.find(ui::byLabel(title).within(ui::byRole(ui::AccessibilityRole::tabGroup))).tap();
}

TEST(NavigationBarExample, OpensWithTheNotesTheirCountAndEveryActionInTheBar) {
    auto host = example_test::host(PelyxNavigationBarExample());
    // The title's frame serves as the dividing line: Sort must end to the left of it, and the
    // three other actions must begin to the right of it.
    const ui::Rect title = host->find(ui::byText("Notes")).frame();
    EXPECT_TRUE(host->find(ui::byText("3 notes")).exists());
    EXPECT_LT(host->find(ui::byLabel("Sort")).frame().maxX(), title.minX());
    for (const char* action : {"New note", "Shuffle", "Delete all"})
        EXPECT_GT(host->find(ui::byLabel(action)).frame().minX(), title.maxX()) << action;
    // With room for all the actions there is no overflow menu; the overflow test further down
    // covers the cases where one appears.
    EXPECT_FALSE(host->find(moreActions).exists());
    EXPECT_EQ(noteRows(*host, initialNotes), initialNotes);
    EXPECT_FALSE(host->find(ui::byLabel("No notes")).exists());
}

TEST(NavigationBarExample, NewNotesAreNumberedAfterTheCountAndTheSubtitleFollows) {
    auto host = example_test::host(PelyxNavigationBarExample());
    // Command-N goes the same way as the New note button. With three notes present the new one is
    // number 3 + 1, hence "Untitled 4", and the button tap that follows gives "Untitled 5".
    host->pressShortcut({ui::KeyEquivalent{U'n'}, ui::EventModifiers::command});
    EXPECT_TRUE(host->find(ui::byLabel("Untitled 4")).exists());
    EXPECT_TRUE(host->find(ui::byText("4 notes")).exists());
    host->find(ui::byLabel("New note")).tap();
    EXPECT_TRUE(host->find(ui::byText("5 notes")).exists());
    std::vector<std::string> expected = initialNotes;
    expected.insert(expected.end(), {"Untitled 4", "Untitled 5"});
    // Passing the expected list as the candidates checks two things at once: a missing note
    // shortens the result, and a note added anywhere but at the end changes its order.
    EXPECT_EQ(noteRows(*host, expected), expected);
}

TEST(NavigationBarExample, DeleteAllLeavesTheEmptyStateUntilANoteIsAdded) {
    auto host = example_test::host(PelyxNavigationBarExample());
    host->find(ui::byLabel("Delete all")).tap();
    EXPECT_TRUE(noteRows(*host, initialNotes).empty());
    EXPECT_TRUE(host->find(ui::byLabel("No notes")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("note.text")).exists());
    EXPECT_TRUE(host->find(ui::byText("0 notes")).exists());
    // With no notes there is nothing to delete, so the button stays in the bar but is disabled
    // until a note exists again.
    EXPECT_FALSE(host->find(ui::byLabel("Delete all")).isEnabled());

    // The list is empty here, so the next number is 0 + 1. "Untitled 1" shows that numbering
    // follows the current count and does not carry on from the three notes deleted before.
    host->find(ui::byLabel("New note")).tap();
    EXPECT_EQ(noteRows(*host, {"Untitled 1"}), std::vector<std::string>{"Untitled 1"});
    EXPECT_FALSE(host->find(ui::byLabel("No notes")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Delete all")).isEnabled());
}

TEST(NavigationBarExample, SortsByCodePointAndShufflesTheSameNotes) {
    auto host = example_test::host(PelyxNavigationBarExample());
    host->find(ui::byLabel("Sort")).tap();
    // The first letters decide the order: A is U+0041, Q is U+0051 and T is U+0054, so the long
    // note moves from last place to first.
    const std::vector<std::string> sorted{longNote, "Quarterly review", "Trip to Lisbon"};
    EXPECT_EQ(noteRows(*host, initialNotes), sorted);

    // A shuffle may produce any order, even the one it started from, so the order itself is not
    // checked. Sorting what is shown and comparing it with the sorted list proves that no note was
    // lost, and the subtitle after the loop proves that none was added.
    for (int round = 0; round < 5; ++round) {
        host->find(ui::byLabel("Shuffle")).tap();
        std::vector<std::string> shown = noteRows(*host, initialNotes);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, sorted);
    }
    EXPECT_TRUE(host->find(ui::byText("3 notes")).exists());
}

TEST(NavigationBarExample, TheLongTitleStaysInsideItsRow) {
    auto host = example_test::host(PelyxNavigationBarExample(), {.size = {420, 600}});
    // The row may wrap to several lines or cut its text; either is accepted as long as it keeps
    // within the 420 point width and begins no higher than the bottom edge of the row above.
    const ui::Rect row = host->find(ui::byLabel(longNote)).frame();
    EXPECT_GE(row.minX(), 0);
    EXPECT_LE(row.maxX(), 420);
    EXPECT_GE(row.minY(), host->find(ui::byLabel("Trip to Lisbon")).frame().maxY());
}

TEST(NavigationBarExample, TheFlagOfANoteIsSharedByEveryNote) {
    auto host = example_test::host(PelyxNavigationBarExample());
    host->find(ui::byLabel("Trip to Lisbon")).tap();
    EXPECT_TRUE(host->find(ui::byText("Note")).exists());
    EXPECT_TRUE(host->find(ui::byText("Trip to Lisbon")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Flag")).symbolName(), "flag");

    host->find(ui::byLabel("Flag")).tap();
    // The button's label changes with its state, so after the tap it has to be looked up under its
    // new name; the old label no longer finds anything.
    EXPECT_FALSE(host->find(ui::byLabel("Flag")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Remove flag")).symbolName(), "flag.fill");

    // The flag was set on one note and is now read on another. Going back first is needed to reach
    // the list, and the second note must already offer "Remove flag".
    host->find(ui::byLabel("Back")).tap();
    host->find(ui::byLabel("Quarterly review")).tap();
    EXPECT_TRUE(host->find(ui::byText("Quarterly review")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Remove flag")).exists());
    host->find(ui::byLabel("Remove flag")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Flag")).symbolName(), "flag");
}

TEST(NavigationBarExample, TrailingActionsOverflowByPriorityWhenTheBarIsShort) {
    // One way of making the bar short. The actions in shown stay in the bar, and those in inMenu
    // must appear in the overflow menu in exactly that order.
    struct Case {
        const char* name;
        std::function<void(ui::EnvironmentValues&)> environment;
        std::vector<std::string> shown;
        std::vector<std::string> inMenu;
    };
    // In compact width one trailing action keeps its place, New note, and the other two move to
    // the menu. At the accessibility text size none of the three stays. Sort, on the leading side,
    // remains in both cases.
    const std::vector<Case> cases{
        {"compact width",
         [](ui::EnvironmentValues& environment) {
             environment.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
         },
         {"New note"},
         {"Shuffle", "Delete all"}},
        {"accessibility text size",
         [](ui::EnvironmentValues& environment) {
             environment.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::accessibility2);
         },
         {},
         {"New note", "Shuffle", "Delete all"}},
    };
    for (const Case& c : cases) {
        auto host = example_test::host(PelyxNavigationBarExample(), {.environment = c.environment});
        EXPECT_TRUE(host->find(ui::byLabel("Sort")).exists()) << c.name;
        for (const std::string& action : c.shown)
            EXPECT_TRUE(host->find(ui::byLabel(action)).exists()) << c.name << action;
        // These checks have to come before the menu is opened, since an open menu would show the
        // same labels and they would then be found.
        for (const std::string& action : c.inMenu)
            EXPECT_FALSE(host->find(ui::byLabel(action)).exists()) << c.name << action;
        host->find(moreActions).tap();
        EXPECT_EQ(ui::openMenuItems(*host), c.inMenu) << c.name;
    }
}

TEST(TabBarExample, OpensOnTodayWithThreeUnreadMessagesInTheInbox) {
    auto host = example_test::host(PelyxTabBarExample());
    EXPECT_TRUE(isSelectedTab(*host, "Today"));
    // The badge is read as the accessibility value of the tab, as text, so three unread messages
    // give "3".
    EXPECT_EQ(host->find(ui::byLabel("Inbox").within(ui::byRole(ui::AccessibilityRole::tabGroup))).value(), "3");
    EXPECT_TRUE(host->find(ui::byLabel("Unread: 3")).exists());

    chooseTab(*host, "Inbox");
    for (const char* message : {"Sample message 1", "Sample message 2", "Sample message 3"})
        EXPECT_TRUE(host->find(ui::byText(message)).exists()) << message;
    // The list is as long as the unread count: messages 1 to 3 exist and a fourth does not.
    EXPECT_FALSE(host->find(ui::byText("Sample message 4")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("No messages")).exists());
}

TEST(TabBarExample, TheStepperDrivesTheBadgeAndTheInboxList) {
    auto host = example_test::host(PelyxTabBarExample());
    // The stepper's label contains its current count, so the query is rebuilt for each step:
    // "Unread: 3", then 2, then 1. Looking for a fixed label would fail after the first step.
    for (int count = 3; count > 0; --count) host->find(ui::byLabel("Unread: " + std::to_string(count))).decrement();
    EXPECT_TRUE(host->find(ui::byLabel("Unread: 0")).exists());
    // A further step down at zero must leave the count at zero and not go negative.
    host->find(ui::byLabel("Unread: 0")).decrement();
    EXPECT_TRUE(host->find(ui::byLabel("Unread: 0")).exists());
    // At zero the badge disappears altogether: the tab's value is empty, not "0".
    EXPECT_EQ(host->find(ui::byLabel("Inbox").within(ui::byRole(ui::AccessibilityRole::tabGroup))).value(), "");

    chooseTab(*host, "Inbox");
    EXPECT_TRUE(host->find(ui::byLabel("No messages")).exists());
    EXPECT_FALSE(host->find(ui::byText("Sample message 1")).exists());

    chooseTab(*host, "Today");
    host->find(ui::byLabel("Unread: 0")).increment();
    EXPECT_EQ(host->find(ui::byLabel("Inbox").within(ui::byRole(ui::AccessibilityRole::tabGroup))).value(), "1");
}

TEST(TabBarExample, TheAuroraButtonOpensTheAlbumInTheLibrary) {
    auto host = example_test::host(PelyxTabBarExample(), {.size = {900, 900}});
    host->find(ui::byLabel("Open “Aurora” in Library")).tap();
    EXPECT_TRUE(isSelectedTab(*host, "Library"));
    EXPECT_TRUE(host->find(ui::byText("Aurora")).exists());
    for (int number = 1; number <= 12; ++number)
        EXPECT_TRUE(host->find(ui::byText("Track " + std::to_string(number))).exists()) << number;

    // The link put the album on top of the Library's own list, so one step back shows the four
    // albums.
    host->find(ui::byLabel("Back")).tap();
    for (const char* album : {"Aurora", "Tides", "Quiet Hours", "Granite"})
        EXPECT_TRUE(host->find(ui::byLabel(album)).exists()) << album;
}

TEST(TabBarExample, TheTrackLinkStacksTheAlbumAndTheTrack) {
    auto host = example_test::host(PelyxTabBarExample());
    host->find(ui::byLabel("Open track 4 of “Tides”")).tap();
    EXPECT_TRUE(isSelectedTab(*host, "Library"));
    EXPECT_TRUE(host->find(ui::byText("Now playing")).exists());
    EXPECT_TRUE(host->find(ui::byText("4")).exists());

    // One step back from the track leads to its album and not to the album list, which shows that
    // the link pushed two pages. Choosing track 4 by hand then reaches the same playing page.
    host->find(ui::byLabel("Back")).tap();
    EXPECT_TRUE(host->find(ui::byText("Tides")).exists());
    host->find(ui::byLabel("Track 4")).tap();
    EXPECT_TRUE(host->find(ui::byText("Tides · 4")).exists());
    EXPECT_TRUE(host->find(ui::byText("Now playing")).exists());
}

TEST(TabBarExample, OpenedLinksOfTheDemoSchemeRouteAndEveryOtherLinkIsIgnored) {
    auto host = example_test::host(PelyxTabBarExample());
    // The scheme and the first part are matched without regard to case, and %20 is decoded to a
    // space, so this opens the album "Quiet Hours".
    host->window().openURL("PelyxKit-Demo://LIBRARY/Quiet%20Hours");
    // The link is handed to the window and not to a control, so the host is updated before the
    // screen is read.
    host->update();
    EXPECT_TRUE(isSelectedTab(*host, "Library"));
    EXPECT_TRUE(host->find(ui::byText("Quiet Hours")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Track 12")).exists());

    // These fail for different reasons: an unknown destination (search, settings), a path deeper
    // than album and track, another scheme, a scheme that merely begins with the right name, an
    // unescaped space, no scheme at all, and empty text.
    for (const char* ignored : {"pelyxkit-demo://search/x", "pelyxkit-demo://library/a/b/c", "https://library/Tides",
                                "pelyxkit-demo-x://library/Tides", "pelyxkit-demo://settings",
                                "pelyxkit-demo://library/Quiet Hours", "library/Tides", ""}) {
        host->window().openURL(ignored);
        host->update();
        EXPECT_TRUE(isSelectedTab(*host, "Library")) << ignored;
        // An ignored link must not disturb the page either. Track 12 is on an album page and not
        // in the album list, so finding it shows that the stack was not emptied.
        EXPECT_TRUE(host->find(ui::byLabel("Track 12")).exists()) << ignored;
    }

    host->window().openURL("pelyxkit-demo://today");
    host->update();
    EXPECT_TRUE(isSelectedTab(*host, "Today"));
    EXPECT_TRUE(host->find(ui::byLabel("Show the Inbox tab")).exists());
    // The other tabs keep their stacks.
    chooseTab(*host, "Library");
    EXPECT_TRUE(host->find(ui::byLabel("Track 12")).exists());

    // A library link without an album returns to the album list, so Granite is visible again.
    // Choosing the tab by hand, as just above, keeps the open album instead.
    host->window().openURL("pelyxkit-demo://library");
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel("Granite")).exists());
}

// The toggle lives in the Today tab, so a person hides the Inbox while Today is selected.
TEST(TabBarExample, HidingTheInboxKeepsTheOtherStacksAndShowingItBringsItBackInPlace) {
    auto host = example_test::host(PelyxTabBarExample());
    // The query runs anew at each call, so it finds the tab as it is at that moment, also after it
    // has been removed and put back.
    const auto tab = [&host](const std::string& title) {
        return host->find(ui::byLabel(title).within(ui::byRole(ui::AccessibilityRole::tabGroup)));
    };
    // This gives the Library a page on its stack, so that there is something to lose when the
    // Inbox is hidden and shown.
    host->find(ui::byLabel("Open “Aurora” in Library")).tap();
    chooseTab(*host, "Today");
    host->find(ui::byLabel("Show the Inbox tab")).tap();
    EXPECT_FALSE(tab("Inbox").exists());
    EXPECT_TRUE(isSelectedTab(*host, "Today"));
    // The count is raised from 3 to 5 while the tab is hidden. When the tab returns its badge must
    // say "5", so the count is kept apart from the tab itself.
    host->find(ui::byLabel("Unread: 3")).increment();
    host->find(ui::byLabel("Unread: 4")).increment();

    host->find(ui::byLabel("Show the Inbox tab")).tap();
    // The checks below read the tab's value and frame, so the test stops here if the tab did not
    // come back.
    ASSERT_TRUE(tab("Inbox").exists());
    EXPECT_EQ(tab("Inbox").value(), "5");
    // The tabs are compared by their top edges: the Inbox has to return below the Library.
    EXPECT_GT(tab("Inbox").frame().minY(), tab("Library").frame().minY());
    EXPECT_TRUE(isSelectedTab(*host, "Today"));
    chooseTab(*host, "Library");
    EXPECT_TRUE(host->find(ui::byLabel("Track 1")).exists());
    chooseTab(*host, "Inbox");
    EXPECT_TRUE(host->find(ui::byText("Sample message 5")).exists());
}

// The whole path from the root to the deepest level, so the level at depth n is levels[n - 1].
// Some titles carry an accent, a dash or an emoji, and the tests compare them as exact text.
const std::vector<std::string> levels{"Home", "Projects", "2026", "Client workshop — été", "Photos", "Selected 📷"};

// The crumb buttons of the breadcrumb at `bar` (0 to 2, top to bottom), in order.
std::vector<ui::TestElement> crumbButtons(ui::TestHost& host, std::size_t bar) {
    // Buttons are searched for in the whole screen, so they are assigned to a breadcrumb by place:
    // a button belongs to it when its centre lies inside the breadcrumb's frame.
    const ui::Rect area = host.find(ui::byLabel("Breadcrumb"), bar).frame();
    std::vector<ui::TestElement> found;
    for (const ui::TestElement& button : host.findAll(ui::byRole(ui::AccessibilityRole::button)))
        if (area.contains(button.frame().center())) found.push_back(button);
    std::sort(found.begin(), found.end(),
              [](const ui::TestElement& a, const ui::TestElement& b) { return a.frame().minX() < b.frame().minX(); });
    return found;
}

// The titles alone, for comparing with a list. The control for hidden levels is not expected among
// them: a collapsed breadcrumb lists just the levels it still shows.
std::vector<std::string> crumbs(ui::TestHost& host, std::size_t bar) {
    std::vector<std::string> titles;
    for (const ui::TestElement& button : crumbButtons(host, bar)) titles.push_back(button.label());
    return titles;
}

// Looks within one breadcrumb, because a title such as "Home" stands in all three. A missing crumb
// throws an error naming the title and the breadcrumb, since there is no element to return.
ui::TestElement crumb(ui::TestHost& host, std::size_t bar, const std::string& level) {
    for (const ui::TestElement& button : crumbButtons(host, bar))
        if (button.label() == level) return button;
    throw ui::TestHostError("no crumb " + level + " in breadcrumb " + std::to_string(bar));
}

TEST(BreadcrumbExample, OpensAtTheDeepestLevelCollapsedTwoWays) {
    auto host = example_test::host(PelyxBreadcrumbExample());
    EXPECT_EQ(host->count(ui::byLabel("Breadcrumb")), 3u);
    // The path has six levels. The first breadcrumb keeps the root and the last three and hides 2;
    // the second keeps the root and the last one and hides 4; the third holds the root alone.
    EXPECT_EQ(crumbs(*host, 0), (std::vector<std::string>{"Home", "Client workshop — été", "Photos", "Selected 📷"}));
    EXPECT_EQ(crumbs(*host, 1), (std::vector<std::string>{"Home", "Selected 📷"}));
    EXPECT_EQ(crumbs(*host, 2), std::vector<std::string>{"Home"});
    EXPECT_TRUE(host->find(ui::byText("Current: Selected 📷")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Go deeper")).isEnabled());

    // The number in the label tells the two menus apart: the first breadcrumb's says 2, the
    // second's says 4.
    host->find(ui::byLabel("Hidden levels: 4")).tap();
    EXPECT_EQ(ui::openMenuItems(*host),
              (std::vector<std::string>{"Projects", "2026", "Client workshop — été", "Photos"}));
}

TEST(BreadcrumbExample, ChoosingALevelGoesBackAndGoDeeperWalksDownAgain) {
    for (const std::size_t bar : {0u, 1u}) {
        // A new screen for each pass, since the first pass changes the path and the second has to
        // begin at the deepest level again.
        auto host = example_test::host(PelyxBreadcrumbExample());
        if (bar == 0) {
            host->find(ui::byLabel("Hidden levels: 2")).tap();
            host->find(ui::byLabel("Projects").within(ui::byRole(ui::AccessibilityRole::menu))).tap();
        } else {
            ui::chooseMenuItem(*host, ui::byLabel("Hidden levels: 4"), {"Projects"});
        }
        // Whichever breadcrumb was used, both follow the same path. Two levels fit in either, so
        // nothing is collapsed any more.
        EXPECT_EQ(crumbs(*host, 0), (std::vector<std::string>{"Home", "Projects"})) << bar;
        EXPECT_EQ(crumbs(*host, 1), (std::vector<std::string>{"Home", "Projects"})) << bar;
        EXPECT_TRUE(host->find(ui::byText("Current: Projects")).exists()) << bar;
        ASSERT_TRUE(host->find(ui::byLabel("Go deeper")).isEnabled()) << bar;

        // The path is at depth 2 here, so the first tap leads to depth 3, which is levels[2],
        // "2026". Four taps reach depth 6, where the button has to be disabled again.
        for (std::size_t depth = 3; depth <= levels.size(); ++depth) {
            host->find(ui::byLabel("Go deeper")).tap();
            EXPECT_TRUE(host->find(ui::byText("Current: " + levels[depth - 1])).exists()) << depth;
            EXPECT_EQ(crumbs(*host, 0).back(), levels[depth - 1]) << depth;
            EXPECT_EQ(crumbs(*host, 2), std::vector<std::string>{"Home"}) << depth;
        }
        EXPECT_FALSE(host->find(ui::byLabel("Go deeper")).isEnabled()) << bar;
    }
}

TEST(BreadcrumbExample, TheRootAloneNeverMoves) {
    auto host = example_test::host(PelyxBreadcrumbExample());
    // Moving up to "Photos" first makes the next check meaningful: a tap on the third breadcrumb's
    // "Home" must leave that level current.
    crumb(*host, 0, "Photos").tap();
    EXPECT_TRUE(host->find(ui::byText("Current: Photos")).exists());
    crumb(*host, 2, "Home").tap();
    EXPECT_TRUE(host->find(ui::byText("Current: Photos")).exists());
    EXPECT_EQ(crumbs(*host, 2), std::vector<std::string>{"Home"});

    // In the second breadcrumb "Home" is a real level of the path, so the same word does move here
    // and the first breadcrumb shrinks to the root.
    crumb(*host, 1, "Home").tap();
    EXPECT_TRUE(host->find(ui::byText("Current: Home")).exists());
    EXPECT_EQ(crumbs(*host, 0), std::vector<std::string>{"Home"});
    EXPECT_EQ(crumbs(*host, 2), std::vector<std::string>{"Home"});
}

TEST(SidebarExample, OpensOnTheInboxAndHidesAndShowsTheSidebar) {
    auto host = example_test::host(PelyxSidebarExample());
    EXPECT_TRUE(host->find(ui::byText("Mail")).exists());
    EXPECT_TRUE(host->find(ui::byText("12")).exists());
    EXPECT_TRUE(host->find(ui::byText("2")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Search mailboxes")).exists());
    EXPECT_EQ(host->count(ui::byText("Inbox")), 3u) << "the row, the detail and its title";

    host->find(ui::byLabel("Hide sidebar")).tap();
    // A hidden sidebar can still be found by its label; what changes is that it is hidden from
    // accessibility. Checking that it no longer exists would therefore fail.
    EXPECT_TRUE(host->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
    host->find(ui::byLabel("Show sidebar")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
    EXPECT_TRUE(host->find(ui::byLabel("Hide sidebar")).exists());

    // A second control, with its own label, works on the same state: after it is pressed the first
    // button offers "Show sidebar".
    host->find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Show sidebar")).exists());
}

TEST(SidebarExample, ChoosingAMailboxNamesItInTheDetail) {
    auto host = example_test::host(PelyxSidebarExample());
    host->find(ui::byText("Reçus")).tap();
    EXPECT_EQ(host->count(ui::byText("Reçus")), 3u);
    // The detail and its title now name the chosen mailbox, so "Inbox" drops from three places to
    // its row alone.
    EXPECT_EQ(host->count(ui::byText("Inbox")), 1u);
    const std::string longLabel = "A label with a deliberately long name to check wrapping";
    host->find(ui::byText(longLabel)).tap();
    EXPECT_GE(host->count(ui::byText(longLabel)), 2u);
}

TEST(SidebarExample, SearchMatchesKeywordsAndDropsEmptySections) {
    auto host = example_test::host(PelyxSidebarExample());
    // The word "trips" is not part of the title "Voyages et séjours", so the row is found through
    // its keywords. The "Mailboxes" heading goes because no row under it matches.
    host->find(ui::byLabel("Search mailboxes")).typeText("trips");
    EXPECT_TRUE(host->find(ui::byText("Voyages et séjours")).exists());
    EXPECT_FALSE(host->find(ui::byText("Mailboxes")).exists());
    EXPECT_FALSE(host->find(ui::byText("Drafts")).exists());
    EXPECT_FALSE(host->find(ui::byText("Reçus")).exists());
}

const std::vector<std::string> documentActions{"Share", "Pin", "Duplicate", "Archive", "Delete"};

// The log's rows, top to bottom.
std::vector<std::string> logRows(ui::TestHost& host) {
    // The top edge comes first in the pair, so sorting the pairs puts the rows in screen order.
    std::vector<std::pair<double, std::string>> rows;
    // An entry may be logged more than once, so each match is visited by its index. Only static
    // text counts, because words such as "Bold" are also the labels of toolbar buttons. An entry
    // missing from this list would not be reported, so new log texts have to be added here.
    for (const char* entry : {"Nothing yet", "Shared", "Pinned", "Unpinned", "Duplicated", "Archived",
                              "Exported as PDF", "Printed", "Bold", "Italic"})
        for (std::size_t match = 0; match < host.count(ui::byText(entry)); ++match)
            if (host.find(ui::byText(entry), match).role() == ui::AccessibilityRole::staticText)
                rows.emplace_back(host.find(ui::byText(entry), match).frame().minY(), entry);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> entries;
    for (const auto& row : rows) entries.push_back(row.second);
    return entries;
}

TEST(ToolbarExample, TheDocumentGroupShowsTwoActionsAndMovesTheRestToItsMenu) {
    auto host = example_test::host(PelyxToolbarExample(), {.size = {1100, 600}});
    EXPECT_TRUE(host->find(ui::byText("Document")).exists());
    EXPECT_EQ(logRows(*host), std::vector<std::string>{"Nothing yet"});
    EXPECT_TRUE(host->find(ui::byLabel("Share")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Pin")).exists());
    for (const char* shown : {"Export as PDF", "Print", "Bold", "Italic"})
        EXPECT_TRUE(host->find(ui::byLabel(shown)).exists()) << shown;
    // As with the notes, the absent actions are checked before the menu opens and shows them.
    for (const char* hidden : {"Duplicate", "Archive", "Delete"})
        EXPECT_FALSE(host->find(ui::byLabel(hidden)).exists()) << hidden;

    host->find(ui::byLabel("More Actions")).tap();
    EXPECT_EQ(ui::openMenuItems(*host), (std::vector<std::string>{"Duplicate", "Archive", "Delete"}));
    // Archive is disabled while the log holds nothing but its first entry; Delete is available
    // from the start.
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(*host, "Archive"));
    EXPECT_TRUE(ui::isOpenMenuItemEnabled(*host, "Delete"));
}

TEST(ToolbarExample, ActionsAndTheirShortcutsLogNewestFirst) {
    auto host = example_test::host(PelyxToolbarExample(), {.size = {1100, 600}});
    host->find(ui::byLabel("Share")).tap();
    // Command-D runs Duplicate although that action sits in the overflow menu, so a shortcut does
    // not depend on its button being in the bar.
    host->pressKey(ui::KeyEquivalent{U'd'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{U'p'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{U'b'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{U'i'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{U's'}, ui::EventModifiers::command | ui::EventModifiers::shift);
    host->find(ui::byLabel("Export as PDF")).tap();
    // Seven actions give seven rows above the first entry, in reverse order. "Nothing yet" is kept
    // at the bottom as an ordinary entry and is not replaced by the first action. "Shared" appears
    // twice, once from the tap and once from Shift-Command-S.
    EXPECT_EQ(logRows(*host), (std::vector<std::string>{"Exported as PDF", "Shared", "Italic", "Bold", "Printed",
                                                        "Duplicated", "Shared", "Nothing yet"}));
}

TEST(ToolbarExample, ArchiveWaitsForALoggedActionAndDeleteStartsOver) {
    auto host = example_test::host(PelyxToolbarExample(), {.size = {1100, 600}});
    // Any logged action will do to enable Archive; without this step the menu item would be
    // disabled.
    host->find(ui::byLabel("Bold")).tap();
    ui::chooseMenuItem(*host, ui::byLabel("More Actions"), {"Archive"});
    EXPECT_EQ(logRows(*host), (std::vector<std::string>{"Archived", "Bold", "Nothing yet"}));

    // Delete puts the log back to its single first entry and leaves no entry of its own, which
    // also disables Archive again.
    ui::chooseMenuItem(*host, ui::byLabel("More Actions"), {"Delete"});
    EXPECT_EQ(logRows(*host), std::vector<std::string>{"Nothing yet"});
    host->find(ui::byLabel("More Actions")).tap();
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(*host, "Archive"));
    // The menu opened for the check is closed without a choice, and that must not log anything.
    host->dismissPresentation();
    EXPECT_EQ(logRows(*host), std::vector<std::string>{"Nothing yet"});
}

TEST(ToolbarExample, PinningTwiceLogsBothAndFlipsTheAction) {
    auto host = example_test::host(PelyxToolbarExample(), {.size = {1100, 600}});
    EXPECT_EQ(host->find(ui::byLabel("Pin")).symbolName(), "pin");
    host->find(ui::byLabel("Pin")).tap();
    // The label names what the next tap will do while the symbol shows the present state, so a
    // pinned document has "Unpin" with the filled pin.
    EXPECT_EQ(host->find(ui::byLabel("Unpin")).symbolName(), "pin.fill");
    host->find(ui::byLabel("Unpin")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Pin")).symbolName(), "pin");
    EXPECT_EQ(logRows(*host), (std::vector<std::string>{"Unpinned", "Pinned", "Nothing yet"}));
}

// Each screen, made anew, starts from its initial state, and two screens never share a change.
struct NavigationScreen {
    // Names the test case as well as the screen's pictures, so changing it changes both.
    const char* name;
    // A function and not a finished view, so that a caller can build as many separate screens as
    // it needs.
    std::function<ui::View()> make;
    ui::Size size;
    // This must leave the screen in a state for which isInitial returns false, or a change that
    // leaked into another screen would go unnoticed.
    std::function<void(ui::TestHost&)> change;
    std::function<bool(ui::TestHost&)> isInitial;
};

// Has no set-up of its own; it ties the three tests below to the rows of the table, so a new row
// is covered by all of them.
class NavigationScreens : public ::testing::TestWithParam<NavigationScreen> {};

TEST_P(NavigationScreens, KeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    const NavigationScreen& c = GetParam();
    example_test::expectIndependent({c.name, c.make, c.change, c.isInitial}, {.size = c.size});
}

TEST_P(NavigationScreens, WithstandEveryControlPressedInTurn) {
    const NavigationScreen& c = GetParam();
    example_test::walk(c.make(), {.name = c.name, .host = {.size = c.size}});
}

TEST_P(NavigationScreens, DrawInLightAndDark) {
    const NavigationScreen& c = GetParam();
    // As a window shows it, over the window's background.
    example_test::screenshots(c.make().background(ui::Color::windowBackground), c.name, {.size = c.size});
}

// The pairs of change and check fit together. "Delete all" turns "3 notes" into "0 notes", the
// track link leaves the Today tab, "Home" replaces the current level, and choosing Drafts lowers
// the number of "Inbox" texts.
const NavigationScreen navigationScreens[] = {
    {"navigation-bar",
     [] { return ui::View(PelyxNavigationBarExample()); },
     {900, 600},
     [](ui::TestHost& host) { host.find(ui::byLabel("Delete all")).tap(); },
     [](ui::TestHost& host) {
         return host.find(ui::byText("3 notes")).exists() && host.find(ui::byLabel("Trip to Lisbon")).exists();
     }},
    {"tab-bar",
     [] { return ui::View(PelyxTabBarExample()); },
     {900, 700},
     [](ui::TestHost& host) { host.find(ui::byLabel("Open track 4 of “Tides”")).tap(); },
     [](ui::TestHost& host) { return isSelectedTab(host, "Today") && host.find(ui::byLabel("Unread: 3")).exists(); }},

    {"breadcrumb",
     [] { return ui::View(PelyxBreadcrumbExample()); },
     {700, 400},
     [](ui::TestHost& host) { crumb(host, 1, "Home").tap(); },
     [](ui::TestHost& host) { return host.find(ui::byText("Current: Selected 📷")).exists(); }},
    {"sidebar",
     [] { return ui::View(PelyxSidebarExample()); },
     {900, 600},
     [](ui::TestHost& host) { host.find(ui::byText("Drafts")).tap(); },
     [](ui::TestHost& host) {
         // Three places with "Inbox" mean that it is the chosen mailbox, and "Hide sidebar" means
         // that the sidebar is open.
         return host.count(ui::byText("Inbox")) == 3 && host.find(ui::byLabel("Hide sidebar")).exists();
     }},
    {"toolbar",
     [] { return ui::View(PelyxToolbarExample()); },
     {1100, 600},
     [](ui::TestHost& host) { host.find(ui::byLabel("Pin")).tap(); },
     [](ui::TestHost& host) {
         // A tap on Pin breaks both halves: it adds a log entry and turns the label into "Unpin".
         return logRows(host) == std::vector<std::string>{"Nothing yet"} && host.find(ui::byLabel("Pin")).exists();
     }},
};

// GoogleTest does not accept hyphens in the names of parameterised tests, so they are taken out:
// "navigation-bar" becomes "navigationbar". The names must still differ from each other
// afterwards.
INSTANTIATE_TEST_SUITE_P(Examples, NavigationScreens, ::testing::ValuesIn(navigationScreens), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
