// Popovers: placement beside the view with the arrow toward it, flipping when there is no
// room, closing by outside click and Escape, and the compact adaptation.

#include <gtest/gtest.h>

#include "Platform/UI/Presentations/Popover.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

struct PopoverFixture : ::testing::Test {
    uitest::BoundValue<bool> isPresented{true};

    ui::View anchor(std::optional<ui::Edge> edge, ui::Alignment at = ui::Alignment::center) {
        return ui::Color::blue.frame(40, 20)
            .accessibilityIdentifier("anchor")
            .popover(isPresented.binding(), edge, [] { return ui::Text("Price details").padding(12); })
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = at});
    }
};

TEST_F(PopoverFixture, OpensBelowTheViewByDefaultAndAboveWhenAsked) {
    ui::TestHost below(anchor(std::nullopt), {.size = {400, 400}});
    const ui::Rect view = below.find(ui::byId("anchor")).frame();
    auto popovers = ui::presentedPopovers(below);
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::bottom);
    EXPECT_GT(popovers[0].frame.minY(), view.maxY());
    EXPECT_NEAR(popovers[0].frame.midX(), view.midX(), 0.5);

    ui::TestHost above(anchor(ui::Edge::top), {.size = {400, 400}});
    popovers = ui::presentedPopovers(above);
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::top);
    EXPECT_LT(popovers[0].frame.maxY(), view.minY());
}

TEST_F(PopoverFixture, FlipsToTheOtherSideWithoutRoomAndTheArrowFollows) {
    ui::TestHost host(anchor(ui::Edge::top, ui::Alignment::top), {.size = {400, 400}});
    const auto popovers = ui::presentedPopovers(host);
    EXPECT_EQ(popovers.at(0).arrowEdge, ui::Edge::bottom);
    EXPECT_GT(popovers.at(0).frame.minY(), host.find(ui::byId("anchor")).frame().maxY());
}

TEST_F(PopoverFixture, TheArrowAimsAtTheViewWhenTheBubbleIsPushedAlongTheEdge) {
    ui::TestHost host(
        ui::Color::blue.frame(40, 20)
            .accessibilityIdentifier("anchor")
            .popover(isPresented.binding(), std::nullopt,
                     [] { return ui::Text("A long line of price details").padding(12); })
            .padding(8)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading}),
        {.size = {400, 300}});
    const ui::Rect view = host.find(ui::byId("anchor")).frame();
    const auto popovers = ui::presentedPopovers(host);
    ASSERT_EQ(popovers.size(), 1u);
    ASSERT_GT(popovers[0].frame.midX(), view.midX() + 20);  // pushed right by the window's edge
    std::optional<ui::Rect> arrow;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>()) {
        const ui::Rect bounds = fill->path.boundingRect();
        if (std::abs(bounds.width() - 18) < 0.01 && std::abs(bounds.height() - 9) < 0.01) arrow = bounds;
    }
    ASSERT_TRUE(arrow.has_value());
    EXPECT_NEAR(arrow->midX(), view.midX(), 0.5);
    EXPECT_NEAR(arrow->maxY(), popovers[0].frame.minY(), 1);
}

TEST_F(PopoverFixture, AClickOutsideOrEscapeClosesItAndWritesTheBinding) {
    ui::TestHost host(anchor(std::nullopt), {.size = {400, 400}});
    host.click({5, 5});
    EXPECT_FALSE(isPresented.get());
    EXPECT_TRUE(ui::presentedPopovers(host).empty());
    isPresented.set(true);
    host.update();
    host.find(ui::byText("Price details")).tap();  // a click inside keeps it
    EXPECT_TRUE(isPresented.get());
    host.dismissPresentation();
    EXPECT_FALSE(isPresented.get());
}

TEST_F(PopoverFixture, ACompactWindowShowsItAsASheetUnlessTheContentAsksForAPopover) {
    auto compact = [](ui::EnvironmentValues& e) {
        e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
    };
    ui::TestHost sheet(anchor(std::nullopt), {.size = {400, 400}, .environment = compact});
    EXPECT_TRUE(ui::presentedPopovers(sheet).empty());
    EXPECT_EQ(ui::presentedSheets(sheet).size(), 1u);

    ui::TestHost popover(
        ui::Color::blue.frame(40, 20).popover(
            isPresented.binding(),
            [] {
                return ui::Text("Stays a popover").presentationCompactAdaptation(ui::PresentationAdaptation::popover);
            }),
        {.size = {400, 400}, .environment = compact});
    EXPECT_EQ(ui::presentedPopovers(popover).size(), 1u);
    EXPECT_TRUE(ui::presentedSheets(popover).empty());
}

}  // namespace
