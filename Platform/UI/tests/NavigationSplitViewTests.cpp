// Split views and inspectors: column widths within limits, dragging dividers, visibility
// and its toggle, bars handed to stacks inside columns, and compact windows.

#include "Platform/UI/Navigation/NavigationSplitView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/Inspector.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

using Visibility = ui::NavigationSplitViewVisibility;

// Lays out coloured columns in windows of known size and compares their frames with widths worked
// out by hand, then changes them by dragging, toggling or resizing. The fixture's three-column
// view and its tests share one `visibility` binding: the toggle writes it, and a test that sets it
// calls update() on the host before reading frames. Other tests build their own views to put an
// inspector or a sheet inside a column. Compact layouts are chosen by setting the size class in
// the environment.
struct SplitFixture : ::testing::Test {
    uitest::BoundValue<Visibility> visibility{Visibility::all};

    // Each column width gives minimum, ideal and maximum in that order. The detail column has no
    // limits and takes what the others leave; it also holds a stack of its own, so the tests cover
    // bars handed to a stack as well as bars the columns draw.
    ui::View split() {
        return ui::NavigationSplitView(
            visibility.binding(),
            ui::Color::red.accessibilityIdentifier("sidebar")
                .navigationTitle("Pelyx Studio")
                .navigationSplitViewColumnWidth(180, 210, 260),
            ui::Color::green.accessibilityIdentifier("content")
                .navigationTitle("Catalogue")
                .navigationSplitViewColumnWidth(260, 320, 420),
            ui::NavigationStack(ui::Color::blue.accessibilityIdentifier("detail").navigationTitle("Slider")));
    }
};

TEST_F(SplitFixture, ColumnsStartAtTheirIdealWidthsAndTheDetailTakesTheRest) {
    ui::TestHost host(split(), {.size = {1240, 820}});
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 210);
    EXPECT_EQ(host.find(ui::byId("content")).frame().width(), 320);
    // 1240 less 210 and 320 leaves 710, and one point for each of the two dividers brings it to
    // 708.
    EXPECT_NEAR(host.find(ui::byId("detail")).frame().width(), 1240 - 210 - 320 - 2, 0.5);
    for (const char* title : {"Pelyx Studio", "Catalogue", "Slider"})
        EXPECT_TRUE(host.find(ui::byText(title)).exists()) << title;
}

// A narrow window takes width from the sidebar and the content column, down to their minimums,
// before the detail (with an inspector of its own) is squeezed; widening gives it back.
TEST_F(SplitFixture, ANarrowWindowShrinksTheColumnsTowardTheirMinimumsBeforeTheDetail) {
    uitest::BoundValue<bool> showsInspector{true};
    // The inspector belongs to the detail column, so four columns and three dividers share the
    // window.
    const ui::View detail = ui::Color::blue.accessibilityIdentifier("detail").inspector(
        showsInspector.binding(),
        ui::Color::gray.accessibilityIdentifier("inspector").inspectorColumnWidth(240, 300, 380));
    ui::TestHost host(
        ui::NavigationSplitView(
            visibility.binding(),
            ui::Color::red.accessibilityIdentifier("sidebar").navigationSplitViewColumnWidth(180, 210, 260),
            ui::Color::green.accessibilityIdentifier("content").navigationSplitViewColumnWidth(260, 320, 420), detail),
        {.size = {900, 600}});
    // At their ideal widths the side columns and dividers would use 210 + 320 + 300 + 3 = 833 of
    // the 900 points and leave the detail 67. At their minimums they use 180 + 260 + 240 + 3 =
    // 683, which leaves it 217.
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 180);
    EXPECT_EQ(host.find(ui::byId("content")).frame().width(), 260);
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().width(), 240);
    EXPECT_NEAR(host.find(ui::byId("detail")).frame().width(), 900 - 180 - 260 - 240 - 3, 0.5);
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().maxX(), 900);
    // The shrunken widths must not be kept as the new ideals. At 1240 the columns are back at 210,
    // 320 and 300, and the detail still has 407.
    host.setSize({1240, 820});
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 210);
    EXPECT_EQ(host.find(ui::byId("content")).frame().width(), 320);
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().width(), 300);
}

TEST_F(SplitFixture, DividersResizeTheirColumnWithinItsLimits) {
    ui::TestHost host(split(), {.size = {1240, 820}});
    // Both dividers carry this label; the one found here is the sidebar's, as the widths below
    // show.
    ui::TestElement divider = host.find(ui::byLabel("Column divider"));
    divider.drag({30, 0});
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 240);
    // 240 + 100 would be 340, so the drag stops at the maximum of 260.
    host.find(ui::byLabel("Column divider")).drag({100, 0});
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 260);
    // 260 - 200 would be 60, so the column stops at its minimum of 180 and does not collapse.
    host.find(ui::byLabel("Column divider")).drag({-200, 0});
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 180);
    // The accessibility action widens the column by 20, from 180 to 200, with no pointer involved.
    host.find(ui::byLabel("Column divider"), 0).increment();
    EXPECT_EQ(host.find(ui::byId("sidebar")).frame().width(), 200);
}

TEST_F(SplitFixture, TheToggleHidesTheSidebarAndTheBindingSaysSo) {
    ui::TestHost host(split(), {.size = {1240, 820}});
    host.find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_EQ(visibility.get(), Visibility::doubleColumn);
    // In a regular window a hidden column can still be found, so the test asks whether it is
    // hidden from accessibility and not whether it exists.
    EXPECT_TRUE(host.find(ui::byId("sidebar")).isHiddenFromAccessibility());
    EXPECT_EQ(host.find(ui::byId("content")).frame().minX(), 0);
    // The toggle moved to the first visible column's bar.
    EXPECT_LT(host.find(ui::byLabel("Toggle Sidebar")).frame().minX(),
              host.find(ui::byText("Catalogue")).frame().minX());
    visibility.set(Visibility::detailOnly);
    // The binding was changed from outside the view, so the host has to update before the frames
    // are read.
    host.update();
    EXPECT_TRUE(host.find(ui::byId("content")).isHiddenFromAccessibility());
    // The full window width: hidden columns leave no divider behind.
    EXPECT_EQ(host.find(ui::byId("detail")).frame().width(), 1240);
    host.find(ui::byLabel("Toggle Sidebar")).tap();  // handed to the stack in the detail column
    // From the detail alone the toggle brings back every column, not just the content column.
    EXPECT_EQ(visibility.get(), Visibility::all);
}

TEST_F(SplitFixture, ACompactWindowShowsTheDetailAndLaysTheSidebarOver) {
    ui::TestHost host(split(), {.size = {600, 800}, .environment = [](ui::EnvironmentValues& e) {
                                    // The size class is set outright, so the test does not depend
                                    // on the width at which a window would count as compact.
                                    e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
                                }});
    EXPECT_EQ(host.find(ui::byId("detail")).frame().width(), 600);
    // `visibility` is still `all`, yet the sidebar is not there until the toggle lays it over the
    // detail. Unlike a hidden column in a regular window, it cannot be found at all.
    EXPECT_FALSE(host.find(ui::byId("sidebar")).exists());
    host.find(ui::byLabel("Toggle Sidebar")).tap();
    EXPECT_TRUE(host.find(ui::byId("sidebar")).exists());
    host.dismissPresentation();
    EXPECT_FALSE(host.find(ui::byId("sidebar")).exists());
}

TEST_F(SplitFixture, AColumnKeepsItsBarWhileAndAfterItsContentShowsAStackInASheet) {
    uitest::BoundValue<bool> showsSheet{false};
    ui::TestHost host(
        ui::NavigationSplitView(
            visibility.binding(), ui::Color::red.navigationTitle("Pelyx Studio"),
            ui::Color::green.accessibilityIdentifier("content")
                .navigationTitle("Themes")
                .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::primaryAction, ui::Button("New", [] {})))
                .sheet(showsSheet.binding(),
                       [] { return ui::NavigationStack(ui::Color::gray.frame(300, 200).navigationTitle("Editor")); }),
            ui::Color::blue),
        {.size = {1240, 820}});
    // Taken before the sheet opens, as the measure for the comparison after it closes.
    const ui::Rect content = host.find(ui::byId("content")).frame();
    const ui::Rect button = host.find(ui::byLabel("New")).frame();
    // The button ends above the content, so it sits in the column's bar.
    EXPECT_LT(button.maxY(), content.minY());
    // The sheet's stack has a title and bar of its own, but it is shown from inside the content
    // column. It must not claim that column's bar, either while open or once gone.
    showsSheet.set(true);
    host.update();
    ASSERT_TRUE(host.find(ui::byText("Editor")).exists());
    host.dismissPresentation();
    ASSERT_FALSE(host.find(ui::byText("Editor")).exists());
    // Exact frames, because losing the bar would move the button or let the content grow into the
    // space.
    EXPECT_EQ(host.find(ui::byLabel("New")).frame(), button);
    EXPECT_EQ(host.find(ui::byId("content")).frame(), content);
}

TEST(InspectorTests, ATrailingColumnAtItsWidthThatCollapsesWhenDraggedAway) {
    uitest::BoundValue<bool> showsInspector{true};
    ui::TestHost host(ui::Color::blue.accessibilityIdentifier("detail").inspector(
                          showsInspector.binding(),
                          ui::Color::gray.accessibilityIdentifier("inspector").inspectorColumnWidth(240, 300, 380)),
                      {.size = {1000, 600}});
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().width(), 300);
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().maxX(), 1000);
    // The divider is on the inspector's leading side, so dragging left widens it: 300 + 40 = 340.
    host.find(ui::byLabel("Column divider")).drag({-40, 0});  // wider
    EXPECT_EQ(host.find(ui::byId("inspector")).frame().width(), 340);
    // 340 - 300 leaves 40, far below the minimum of 240. Here the column closes and writes false
    // to the binding, where the split view's sidebar stopped at its minimum.
    host.find(ui::byLabel("Column divider")).drag({300, 0});
    EXPECT_FALSE(showsInspector.get());
    // Neither the inspector nor its divider keeps any width.
    EXPECT_EQ(host.find(ui::byId("detail")).frame().width(), 1000);
}

// The inspector splits the screen's content; the title and toolbar of that content stay in
// the screen's bar.
TEST(InspectorTests, TheContentBesideAnInspectorKeepsItsTitleAndToolbar) {
    // The title and toolbar are set inside the inspector modifier, so they have to pass out
    // through it to reach the stack's bar. The inspector's own title, "Parameters", must not take
    // their place.
    uitest::BoundValue<bool> showsInspector{true};
    ui::TestHost host(
        ui::NavigationStack(
            ui::Color::blue.accessibilityIdentifier("detail")
                .navigationTitle("PelyxButton")
                .toolbar(ui::ToolbarItem(ui::ToolbarItemPlacement::primaryAction, ui::Button("Favourite", [] {})))
                .inspector(showsInspector.binding(), ui::Color::gray.navigationTitle("Parameters"))),
        {.size = {1000, 600}});
    ASSERT_TRUE(host.find(ui::byText("PelyxButton")).exists());
    // The title ends above the content, which puts it in the bar.
    EXPECT_LT(host.find(ui::byText("PelyxButton")).frame().maxY(), host.find(ui::byId("detail")).frame().minY());
    EXPECT_TRUE(host.find(ui::byLabel("Favourite")).exists());
}

TEST(InspectorTests, ACompactWindowShowsTheInspectorAsASheet) {
    uitest::BoundValue<bool> showsInspector{true};
    ui::TestHost host(ui::Color::blue.inspector(showsInspector.binding(), ui::Text("Parameters").padding()),
                      {.size = {500, 600}, .environment = [](ui::EnvironmentValues& e) {
                           e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
                       }});
    EXPECT_EQ(ui::presentedSheets(host).size(), 1u);
    host.dismissPresentation();
    // Dismissing the sheet writes false back, so the binding agrees with what is on screen.
    EXPECT_FALSE(showsInspector.get());
}

}  // namespace
