/*
 * Checks breadcrumbs at two levels. The layout tests compare the computed index ranges directly,
 * without a window. The fixture tests then put a bar in a test host, find crumbs by their
 * accessibility labels and tap them, with each chosen level recorded in the fixture's `chosen`.
 * Together they cover the overflow menu, collapsing by width, edge values of the maximum and
 * right-to-left order.
 */
#include "DODivadNavigation/PelyxBreadcrumb.h"

#include <gtest/gtest.h>

#include "DODivadNavigation/PelyxBreadcrumbLayout.h"
#include "DODivadTesting/KitTestHost.h"
#include "NavigationTestSupport.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

using Range = PelyxBreadcrumbLayout::Range;

TEST(PelyxBreadcrumbLayoutTests, KeepsTheFirstAndLastCrumbsAndHidesTheMiddle) {
    struct Case {
        int count;
        int maxVisible;
        PelyxBreadcrumbLayout expected;
    };
    // The ranges are half-open: leading crumbs, hidden levels, trailing crumbs. For 6 items and a
    // maximum of 4 that is {0}, {1, 2} and {3, 4, 5}, so the menu is not counted in the maximum.
    // At 1 or less the leading range is empty and just the last crumb stays. When everything fits,
    // all crumbs are in the leading range, and a negative count acts as zero.
    const std::vector<Case> cases{
        {6, 4, {Range{0, 1}, Range{1, 3}, Range{3, 6}}},  {6, 3, {Range{0, 1}, Range{1, 4}, Range{4, 6}}},
        {6, 2, {Range{0, 1}, Range{1, 5}, Range{5, 6}}},  {6, 1, {Range{0, 0}, Range{0, 5}, Range{5, 6}}},
        {6, 0, {Range{0, 0}, Range{0, 5}, Range{5, 6}}},  {6, -4, {Range{0, 0}, Range{0, 5}, Range{5, 6}}},
        {4, 4, {Range{0, 4}, Range{4, 4}, Range{4, 4}}},  {3, 9, {Range{0, 3}, Range{3, 3}, Range{3, 3}}},
        {1, 1, {Range{0, 1}, Range{1, 1}, Range{1, 1}}},  {0, 4, {Range{0, 0}, Range{0, 0}, Range{0, 0}}},
        {-2, 4, {Range{0, 0}, Range{0, 0}, Range{0, 0}}}, {-2, 1, {Range{0, 0}, Range{0, 0}, Range{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PelyxBreadcrumbLayout(c.count, c.maxVisible), c.expected)
            << c.count << " items, maximum " << c.maxVisible;
    EXPECT_EQ(PelyxBreadcrumbLayout(6, 4).visibleIndices(), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(PelyxBreadcrumbLayout(6, 1).visibleIndices(), (std::vector<int>{5}));
}

const std::vector<std::string> folders{"Home", "Projects", "2026", "Client workshop", "Archive", "Photos"};

// Uses the index as the item's id, so taps report levels. `count` may not exceed the six folders,
// as the lookup has no bounds check.
std::vector<PelyxBreadcrumbItem<int>> items(int count) {
    std::vector<PelyxBreadcrumbItem<int>> result;
    for (int i = 0; i < count; ++i)
        result.emplace_back(i, folders[i], i == 0 ? std::optional<std::string>("house") : std::nullopt);
    return result;
}

struct BreadcrumbFixture : ::testing::Test {
    std::vector<int> chosen;

    // The handler captures the fixture, which outlives the host made inside a test body. The
    // spacers take the spare room, so the bar keeps its natural size and its measured width means
    // something.
    ui::View bar(int count, int maxVisible, std::optional<double> width = std::nullopt) {
        ui::View crumbs =
            PelyxBreadcrumb<int>(items(count), maxVisible, [this](const int& level) { chosen.push_back(level); });
        return ui::VStack({ui::HStack({crumbs.frame({.maxWidth = width}), ui::Spacer()}), ui::Spacer()});
    }

    // The crumb titles shown as buttons, in order.
    static std::vector<std::string> shownCrumbs(ui::TestHost& host) {
        return navigation_test::shownButtons(host, folders);
    }
};

TEST_F(BreadcrumbFixture, WithoutItemsNothingIsDrawn) {
    auto host = kit_test::host(bar(0, 4));
    EXPECT_FALSE(host->find(ui::byLabel("Breadcrumb")).exists());
    // Checks the display list as well as the label, so a stray background or padding that draws
    // something would fail too.
    EXPECT_EQ(host->window().displayList().operations.size(), 0u);
}

TEST_F(BreadcrumbFixture, OneItemIsTheCurrentLocationWithoutSeparator) {
    auto host = kit_test::host(bar(1, 4));
    const ui::TestElement home = host->find(ui::byLabel("Home"));
    EXPECT_EQ(home.value(), "Current location");
    EXPECT_TRUE(home.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(home.symbolName(), "house");
    EXPECT_EQ(host->count(ui::bySymbol("chevron.forward")), 0u);
    // The current crumb still responds to a tap and reports its own level.
    home.tap();
    EXPECT_EQ(chosen, std::vector<int>{0});
}

TEST_F(BreadcrumbFixture, SixLevelsShowTheFirstTheHiddenMenuAndTheLastThree) {
    auto host = kit_test::host(bar(6, 4));
    EXPECT_EQ(shownCrumbs(*host), (std::vector<std::string>{"Home", "Client workshop", "Archive", "Photos"}));
    // Six items with a maximum of 4 hide levels 1 and 2, hence the count in the label.
    const ui::TestElement menu = host->find(ui::byLabel("Hidden levels: 2"));
    EXPECT_EQ(menu.symbolName(), "ellipsis");
    EXPECT_FALSE(host->find(ui::byText("Hidden levels: 2")).exists());  // an icon, spoken by its title
    EXPECT_LT(host->find(ui::byLabel("Home")).frame().maxX(), menu.frame().minX());
    EXPECT_LT(menu.frame().maxX(), host->find(ui::byLabel("Client workshop")).frame().minX());
    EXPECT_EQ(host->find(ui::byLabel("Archive")).value(), "");
    EXPECT_FALSE(host->find(ui::byLabel("Archive")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(host->find(ui::byLabel("Photos")).value(), "Current location");

    // "2026" is hidden, so its entry can be tapped only once the menu is open. The taps then
    // report level 2 from the menu and levels 5 and 0 from the crumbs.
    menu.tap();
    EXPECT_EQ(ui::openMenuItems(*host), (std::vector<std::string>{"Projects", "2026"}));
    host->find(ui::byLabel("2026")).tap();
    host->find(ui::byLabel("Photos")).tap();
    host->find(ui::byLabel("Home")).tap();
    EXPECT_EQ(chosen, (std::vector<int>{2, 5, 0}));
}

TEST_F(BreadcrumbFixture, NarrowerWidthsCollapseOneLevelAtATimeDownToTheMenuAndCurrentCrumb) {
    auto host = kit_test::host(bar(6, 4));
    // The unconstrained width is the starting point, so the first pass must show the same crumbs
    // as a bar without a limit.
    const double fullWidth = host->find(ui::byLabel("Breadcrumb")).frame().width();
    std::vector<std::vector<std::string>> forms;
    // Below about 92 points the menu, a chevron and the current crumb's hit targets cannot
    // shrink further.
    for (double width = fullWidth; width >= 96; width -= 4) {
        // Replaces the root view in the same host, shrinking by 4 points a pass. A form is
        // recorded only when it differs from the previous one, so `forms` lists the transitions,
        // and a skipped or repeated step would show up in the comparison.
        host->setRootView(bar(6, 4, width));
        std::vector<std::string> shown = shownCrumbs(*host);
        if (forms.empty() || forms.back() != shown) forms.push_back(shown);
        // The half point allows for rounding in layout.
        EXPECT_LE(host->find(ui::byLabel("Breadcrumb")).frame().width(), width + 0.5) << width;
    }
    // The same forms as maximums of 4, 3, 2 and 1: the crumbs after the menu go first, Home goes
    // last and the current crumb stays.
    const std::vector<std::vector<std::string>> expected{
        {"Home", "Client workshop", "Archive", "Photos"},
        {"Home", "Archive", "Photos"},
        {"Home", "Photos"},
        {"Photos"},
    };
    EXPECT_EQ(forms, expected);
    // The host still holds the narrowest bar, where five of the six levels are in the menu.
    EXPECT_TRUE(host->find(ui::byLabel("Hidden levels: 5")).exists());
}

// With three items the last one, "2026", stays and the other two move into the menu.
TEST_F(BreadcrumbFixture, AMaximumOfZeroOrLessBehavesLikeOne) {
    for (int maximum : {1, 0, -3}) {
        auto host = kit_test::host(bar(3, maximum));
        EXPECT_EQ(shownCrumbs(*host), std::vector<std::string>{"2026"}) << maximum;
        EXPECT_TRUE(host->find(ui::byLabel("Hidden levels: 2")).exists()) << maximum;
    }
}

TEST_F(BreadcrumbFixture, AMaximumAtLeastTheCountShowsEveryCrumbWithoutMenu) {
    auto host = kit_test::host(bar(4, 6));
    EXPECT_EQ(shownCrumbs(*host), (std::vector<std::string>{"Home", "Projects", "2026", "Client workshop"}));
    EXPECT_EQ(host->count(ui::byRole(ui::AccessibilityRole::popUpButton)), 0u);
}

TEST_F(BreadcrumbFixture, RightToLeftLaysTheCrumbsFromTheRight) {
    auto host = kit_test::host(bar(3, 4), {.layoutDirection = ui::LayoutDirection::rightToLeft});
    // In right-to-left the order is mirrored, so each crumb starts to the right of where the next
    // one ends.
    EXPECT_GT(host->find(ui::byLabel("Home")).frame().minX(), host->find(ui::byLabel("Projects")).frame().maxX());
    EXPECT_GT(host->find(ui::byLabel("Projects")).frame().minX(), host->find(ui::byLabel("2026")).frame().maxX());
}

}  // namespace
