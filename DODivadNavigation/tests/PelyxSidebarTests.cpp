/*
 * Drives the sidebar in a hosted window the way a user would, by tapping rows, typing into the
 * search field and toggling the column. The fixture owns the selection and passes it in as a
 * binding, so a test can read back what a tap wrote. Search text and column visibility are tried
 * both ways, bound to the caller and kept by the sidebar itself. The tests query the host again
 * after a change, since rows come and go with the search.
 */
#include "DODivadNavigation/PelyxSidebar.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "NavigationTestSupport.h"

namespace {

using Item = PelyxSidebarItem<std::string>;
using Section = PelyxSidebarSection<std::string>;
using kit_test::Owned;

std::vector<Section> mailboxes() {
    // The badges cover a plain count, zero, a negative number, none at all and one large enough
    // for a grouping separator. "Travel" carries the keyword "trips", which its title does not
    // contain, so a search can reach it by keyword alone.
    return {Section("mailboxes", "Mailboxes",
                    {Item("inbox", "Inbox", "tray", 12), Item("drafts", "Drafts", "doc", 0),
                     Item("sent", "Sent", "paperplane", -2), Item("archive", "Archive")}),
            Section("labels", std::nullopt, {Item("travel", "Travel", "airplane", 1500, {"trips"})})};
}

ui::View detail(const std::optional<std::string>& id) { return ui::Text(id ? "Showing " + *id : "Select a mailbox"); }

struct SidebarFixture : ::testing::Test {
    // Starts without a selection, which makes the detail column show its prompt until a row is
    // tapped.
    Owned<std::optional<std::string>> selection{std::nullopt};

    ui::View sidebar(PelyxSidebar<std::string>::Options options = {}) {
        return PelyxSidebar<std::string>(ui::LocalizedStringKey{"Mail"}, mailboxes(), selection.binding(),
                                         std::move(options), detail);
    }
};

TEST_F(SidebarFixture, ListsTheSectionsWithTheirBadgesAndShowsTheSelectedDetail) {
    auto host = kit_test::host(sidebar(), {.windowSize = {900, 560}});
    EXPECT_TRUE(host->find(ui::byLabel("Sidebar")).exists());
    EXPECT_TRUE(host->find(ui::byText("Mail")).exists());
    EXPECT_TRUE(host->find(ui::byText("Mailboxes")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_EQ(host->find(ui::byText("Inbox")).frame().minX() < host->find(ui::byText("12")).frame().minX(), true);
    EXPECT_EQ(host->find(ui::byText("1,500")).exists(), true);
    // Counts of zero and below produce no badge text, while 12 and 1500 above do.
    EXPECT_FALSE(host->find(ui::byText("0")).exists());
    EXPECT_FALSE(host->find(ui::byText("-2")).exists());
    EXPECT_TRUE(host->find(ui::byText("Select a mailbox")).exists());

    host->find(ui::byText("Drafts")).tap();
    EXPECT_EQ(selection.get(), "drafts");
    EXPECT_TRUE(host->find(ui::byText("Showing drafts")).exists());
    // The detail text begins to the right of where the row's title ends, so the two really are
    // side by side in separate columns.
    EXPECT_GT(host->find(ui::byText("Showing drafts")).frame().minX(), host->find(ui::byText("Drafts")).frame().maxX());
}

TEST_F(SidebarFixture, SearchingFiltersTheRowsAndAFruitlessSearchShowsThePlaceholder) {
    auto host = kit_test::host(sidebar(), {.windowSize = {900, 560}});
    const ui::TestElement field = host->find(ui::byLabel("Search"));
    ASSERT_TRUE(field.exists());
    // "trip" is found in the keyword "trips" of the Travel row, not in its title.
    field.typeText("trip");
    EXPECT_TRUE(host->find(ui::byText("Travel")).exists());
    EXPECT_FALSE(host->find(ui::byText("Inbox")).exists());

    // Typing appends to what the field holds, so the query is now "trips to mars". "trips" still
    // matches, but "to" and "mars" do not, and the last row goes.
    field.typeText("s to mars");
    EXPECT_FALSE(host->find(ui::byText("Travel")).exists());
    EXPECT_TRUE(host->find(ui::byText("No Results for “trips to mars”")).exists());
}

TEST_F(SidebarFixture, SearchTextAndColumnVisibilityGoToTheCallerWhenBound) {
    // The text is there before the view is hosted, so the first layout must already be filtered.
    Owned<std::string> search{"draft"};
    Owned<ui::NavigationSplitViewVisibility> visibility{ui::NavigationSplitViewVisibility::all};
    auto host = kit_test::host(sidebar({.searchText = search.binding(),
                                        .columnVisibility = visibility.binding(),
                                        .searchPrompt = ui::LocalizedStringKey{"Find"}}),
                               {.windowSize = {900, 560}});
    EXPECT_TRUE(host->find(ui::byText("Drafts")).exists());
    EXPECT_FALSE(host->find(ui::byText("Inbox")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Find")).exists());

    search.set("");
    // The value was changed from outside the view, so the host has to update before the rows can
    // be checked.
    host->update();
    EXPECT_TRUE(host->find(ui::byText("Inbox")).exists());
    // The field was emptied through the binding, so typing gives exactly "inb" and not "draftinb".
    host->find(ui::byLabel("Find")).typeText("inb");
    EXPECT_EQ(search.get(), "inb");
    EXPECT_FALSE(host->find(ui::byText("Drafts")).exists());

    host->find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_EQ(visibility.get(), ui::NavigationSplitViewVisibility::detailOnly);
    EXPECT_TRUE(host->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
}

TEST_F(SidebarFixture, WithoutBindingsTheSidebarKeepsItsOwnSearchAndCollapses) {
    auto host = kit_test::host(sidebar(), {.windowSize = {900, 560}});
    host->find(ui::byLabel("Search")).typeText("arch");
    EXPECT_TRUE(host->find(ui::byText("Archive")).exists());
    EXPECT_FALSE(host->find(ui::byText("Inbox")).exists());

    // Measured while the column is open. Once it collapses the detail must move left by more than
    // 100 points, which shows that the space is given up and the column is not merely hidden from
    // accessibility.
    const double detailBefore = host->find(ui::byText("Select a mailbox")).frame().minX();
    host->find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
    EXPECT_LT(host->find(ui::byText("Select a mailbox")).frame().minX(), detailBefore - 100);
    host->find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
    // The text "arch" outlives the collapse: after reopening, the list is still filtered without
    // anything being typed again.
    EXPECT_TRUE(host->find(ui::byText("Archive")).exists());
    EXPECT_FALSE(host->find(ui::byText("Inbox")).exists());
}

TEST_F(SidebarFixture, ASidebarThatIsNotSearchableHasNoFieldAndShowsEverything) {
    auto host = kit_test::host(sidebar({.isSearchable = false}), {.windowSize = {900, 560}});
    EXPECT_FALSE(host->find(ui::byLabel("Search")).exists());
    // The unfiltered list includes the rows of both sections.
    for (const char* title : {"Inbox", "Drafts", "Sent", "Archive", "Travel"})
        EXPECT_TRUE(host->find(ui::byText(title)).exists()) << title;
}

}  // namespace
