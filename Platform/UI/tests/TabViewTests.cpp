// Tab views: choosing writes the selection, tabs keep their state and their stacks, badges,
// and the sidebar-adaptable arrangement.

#include "Platform/UI/Navigation/TabView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"
#include "Platform/UI/tests/CountingButton.h"

namespace {

// The type of the selection; each tab carries one of these as its value, and choosing the tab
// writes it to the binding.
enum class Section { catalog, themes, search };

// Holds the two pieces of state that live outside the views: the chosen tab and the catalogue's
// navigation path. Both must outlive the hosts whose views are bound to them.
struct TabFixture : ::testing::Test {
    uitest::BoundValue<Section> section{Section::catalog};
    uitest::BoundValue<std::vector<std::string>> path;

    // Builds the same three tabs for each test; only the badge on Themes varies, with nullopt for
    // none.
    ui::View tabs(std::optional<std::string> badge = std::nullopt) {
        // The link carries the string "slider". Following it appends that to the bound path, and
        // the destination closure turns it into the text "Detail slider".
        ui::View catalog = ui::NavigationStack(
            path.binding(),
            ui::VStack({uitest::CountingButton{.name = "catalog"}, ui::NavigationLink("Open", std::string("slider"))})
                .navigationDestination<std::string>([](const std::string& id) { return ui::Text("Detail " + id); }));
        return ui::TabView(section.binding(), {
                                                  ui::Tab{.title = "Catalogue",
                                                          .systemImage = "square.grid.2x2",
                                                          .value = Section::catalog,
                                                          .content = catalog},
                                                  ui::Tab{.title = "Themes",
                                                          .systemImage = "paintpalette",
                                                          .value = Section::themes,
                                                          .content = uitest::CountingButton{.name = "themes"},
                                                          .badge = badge},
                                                  ui::Tab{.title = "Search",
                                                          .systemImage = "magnifyingglass",
                                                          .value = Section::search,
                                                          .content = ui::Text("Find"),
                                                          .isSearch = true},
                                              });
    }
};

TEST_F(TabFixture, ChoosingATabWritesTheSelectionAndShowsItsContent) {
    ui::TestHost host(tabs(), {.size = {800, 600}});
    EXPECT_TRUE(host.find(ui::byLabel("Catalogue")).traits().contains(ui::AccessibilityTraits::isSelected));
    // Content of a tab that is not chosen can still be found, because it stays in the tree and is
    // only hidden from accessibility. Tests here must therefore check the hidden flag; finding the
    // text does not prove that it is showing.
    EXPECT_TRUE(host.find(ui::byText("themes 0")).isHiddenFromAccessibility());
    host.find(ui::byLabel("Themes")).tap();
    EXPECT_EQ(section.get(), Section::themes);
    // Both sides of the switch are checked: the new content is exposed and the old one becomes
    // hidden.
    EXPECT_FALSE(host.find(ui::byText("themes 0")).isHiddenFromAccessibility());
    EXPECT_TRUE(host.find(ui::byText("catalog 0")).isHiddenFromAccessibility());
    // The search tab stands apart at the trailing end.
    EXPECT_GT(host.find(ui::byLabel("Search")).frame().minX(), host.find(ui::byLabel("Themes")).frame().maxX() + 100);
}

// Two kinds of state are set up before leaving the tab: the button's count, raised to 1, and a
// pushed detail screen. The tab must come back with the detail still on top, and going back must
// reveal "catalog 1"; a rebuilt tab would show "catalog 0".
TEST_F(TabFixture, EachTabKeepsItsStateAndItsStack) {
    ui::TestHost host(tabs(), {.size = {800, 600}});
    host.find(ui::byText("catalog 0")).tap();
    host.find(ui::byLabel("Open")).tap();
    // The path is written through the binding, so code outside the view can read where the stack
    // stands.
    EXPECT_EQ(path.get(), std::vector<std::string>{"slider"});
    host.find(ui::byLabel("Themes")).tap();
    host.find(ui::byLabel("Catalogue")).tap();
    EXPECT_TRUE(host.find(ui::byText("Detail slider")).exists());
    host.find(ui::byLabel("Back")).tap();
    EXPECT_TRUE(host.find(ui::byText("catalog 1")).exists());
}

TEST_F(TabFixture, BadgesShowOnlyWhenGiven) {
    ui::TestHost withBadge(tabs("1,000"), {.size = {800, 600}});
    // The badge is exposed as the tab's accessibility value, and the check after this one finds it
    // as visible text too.
    EXPECT_EQ(withBadge.find(ui::byLabel("Themes")).value(), "1,000");
    EXPECT_TRUE(withBadge.find(ui::byText("1,000")).exists());
    // An empty string is a given badge with nothing in it, as distinct from nullopt, and it must
    // leave the tab's value empty.
    ui::TestHost empty(tabs(""), {.size = {800, 600}});
    EXPECT_EQ(empty.find(ui::byLabel("Themes")).value(), "");
}

TEST_F(TabFixture, TheSidebarAdaptableStyleListsTabsInASidebarInRegularWindows) {
    ui::TestHost regular(tabs().tabViewStyle(ui::TabViewStyle::sidebarAdaptable), {.size = {800, 600}});
    const ui::Rect catalog = regular.find(ui::byLabel("Catalogue")).frame();
    const ui::Rect themes = regular.find(ui::byLabel("Themes")).frame();
    // A shared left edge with one row above the other is what identifies a sidebar; tabs in a bar
    // would share their top edge instead.
    EXPECT_EQ(catalog.minX(), themes.minX());
    // The added point lets adjacent rows touch or overlap slightly through rounding.
    EXPECT_LT(catalog.maxY(), themes.minY() + 1);
    ui::TestHost compact(tabs().tabViewStyle(ui::TabViewStyle::sidebarAdaptable),
                         {.size = {400, 600}, .environment = [](ui::EnvironmentValues& e) {
                              // The size class is set explicitly alongside the narrower window, so
                              // the compact arrangement does not depend on it being derived from
                              // the width of 400.
                              e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
                          }});
    // The same style now puts the tabs side by side, with equal top edges.
    EXPECT_EQ(compact.find(ui::byLabel("Catalogue")).frame().minY(),
              compact.find(ui::byLabel("Themes")).frame().minY());
}

// No selection is passed in, so the tab view has to keep its own: it starts on the first tab and
// must still follow a tap. The values are plain ints here, so the selection type is not limited to
// enums.
TEST(TabViewTests, WithoutABindingTheFirstTabIsChosen) {
    ui::TestHost host(
        ui::TabView({ui::Tab{.title = "A", .systemImage = "star", .value = 1, .content = ui::Text("first")},
                     ui::Tab{.title = "B", .systemImage = "star", .value = 2, .content = ui::Text("second")}}),
        {.size = {400, 300}});
    EXPECT_FALSE(host.find(ui::byText("first")).isHiddenFromAccessibility());
    host.find(ui::byLabel("B")).tap();
    EXPECT_FALSE(host.find(ui::byText("second")).isHiddenFromAccessibility());
}

}  // namespace
