// Popovers: placement beside the view with the arrow toward it, flipping when there is no
// room, closing by outside click and Escape, and the compact adaptation.

#include "Platform/UI/Presentations/Popover.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// GoogleTest makes a new fixture for each test, so isPresented starts true each time and a popover
// is open as soon as a host is built, with no tap needed.
struct PopoverFixture : ::testing::Test {
    uitest::BoundValue<bool> isPresented{true};

    // The identifier is set before the outer frame, so looking it up gives the small 40 by 20 view
    // and not the frame that fills the window. Centred in a 400 by 400 window, that view spans x
    // 180 to 220 and y 190 to 210, with ample room above and below.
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
    // This must be an ASSERT, because the lines below index the first popover and would read past
    // the end of an empty list.
    ASSERT_EQ(popovers.size(), 1u);
    // The arrow edge names the side of the view on which the bubble stands, so bottom goes with a
    // bubble below. As y grows downward, its top must lie beyond the view's lower edge.
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::bottom);
    EXPECT_GT(popovers[0].frame.minY(), view.maxY());
    EXPECT_NEAR(popovers[0].frame.midX(), view.midX(), 0.5);

    ui::TestHost above(anchor(ui::Edge::top), {.size = {400, 400}});
    popovers = ui::presentedPopovers(above);
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::top);
    EXPECT_LT(popovers[0].frame.maxY(), view.minY());
}

TEST_F(PopoverFixture, FlipsToTheOtherSideWithoutRoomAndTheArrowFollows) {
    // Aligned to the top, the view spans y 0 to 20, so a bubble asked to stand above it has no
    // room in the window.
    ui::TestHost host(anchor(ui::Edge::top, ui::Alignment::top), {.size = {400, 400}});
    const auto popovers = ui::presentedPopovers(host);
    // The reported edge is the one really used, bottom, and not the requested top, and the frame
    // has to agree with it.
    EXPECT_EQ(popovers.at(0).arrowEdge, ui::Edge::bottom);
    EXPECT_GT(popovers.at(0).frame.minY(), host.find(ui::byId("anchor")).frame().maxY());
}

TEST_F(PopoverFixture, TheArrowAimsAtTheViewWhenTheBubbleIsPushedAlongTheEdge) {
    // A view at either edge of the window pushes the bubble along towards the middle.
    for (const ui::Alignment corner : {ui::Alignment::topLeading, ui::Alignment::topTrailing}) {
        // The view is built here and not by anchor() because it needs a margin of 8 and a wider
        // text. In the leading corner it spans x 8 to 48 with its middle at 28; in the trailing
        // corner it spans 352 to 392 with its middle at 372.
        ui::TestHost host(ui::Color::blue.frame(40, 20)
                              .accessibilityIdentifier("anchor")
                              .popover(isPresented.binding(), std::nullopt,
                                       [] { return ui::Text("A long line of price details").padding(12); })
                              .padding(8)
                              .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = corner}),
                          {.size = {400, 300}});
        const ui::Rect view = host.find(ui::byId("anchor")).frame();
        const auto popovers = ui::presentedPopovers(host);
        ASSERT_EQ(popovers.size(), 1u);
        // This guards the checks below: if the bubble were still centred on the view, an arrow
        // fixed to the middle of the bubble would pass them as well.
        ASSERT_GT(std::abs(popovers[0].frame.midX() - view.midX()), 20);
        // The arrow is part of the bubble's outline: its tip stands above the bubble, over the view.
        const double above = popovers[0].frame.minY() - 4;
        // Finds the filled path that covers a point 4 above the bubble's top, straight over the
        // middle of the view. The bubble's own body cannot reach that point, so a match has to
        // include the arrow.
        const ui::display::FillPath* outline = nullptr;
        for (const auto* fill : host.displayList().all<ui::display::FillPath>())
            if (fill->path.contains({view.midX(), above})) outline = fill;
        ASSERT_NE(outline, nullptr) << view.midX();
        // Twelve points to either side at the same height must be outside, which pins the tip to
        // the view's middle. In the leading corner x 28 is inside while 16 and 40 are not.
        EXPECT_FALSE(outline->path.contains({view.midX() - 12, above}));
        EXPECT_FALSE(outline->path.contains({view.midX() + 12, above}));
        // The same path also holds the bubble's centre, so the arrow and the body are drawn as one
        // shape.
        EXPECT_TRUE(outline->path.contains(popovers[0].frame.center()));
    }
}

TEST_F(PopoverFixture, ALongTextWrapsAtAPopoversWidthAndWiderContentKeepsItsOwn) {
    const std::string text = "Heating, internet and parking are included in the rent. Taxes are added at checkout.";
    ui::TestHost host(ui::Color::blue.frame(40, 20).popover(isPresented.binding(), std::nullopt,
                                                            [text] { return ui::Text(text).padding(); }),
                      {.size = {900, 600}});
    auto popovers = ui::presentedPopovers(host);
    ASSERT_EQ(popovers.size(), 1u);
    // The window is 900 wide, so the limit of 320 comes from the popover and not from a lack of
    // room. The lower bound of 200 rules out a bubble squeezed into a narrow column.
    EXPECT_LE(popovers[0].frame.width(), 320);
    EXPECT_GT(popovers[0].frame.width(), 200);
    const ui::Rect shown = host.find(ui::byText(text)).frame();
    EXPECT_GT(shown.height(), 20) << "the text wraps onto more than one line";
    // The bubble has to grow with the wrapped lines: the text must end inside it.
    EXPECT_LE(shown.maxY(), popovers[0].frame.maxY());

    // Content with a fixed width of 400 goes past the 320 that held the text. It has no padding,
    // so the bubble's width should equal the content's.
    ui::TestHost wide(ui::Color::blue.frame(40, 20).popover(isPresented.binding(), std::nullopt,
                                                            [] { return ui::Color::red.frame(400, 50); }),
                      {.size = {900, 600}});
    popovers = ui::presentedPopovers(wide);
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_NEAR(popovers[0].frame.width(), 400, 0.5);
}

TEST_F(PopoverFixture, AClickOutsideOrEscapeClosesItAndWritesTheBinding) {
    ui::TestHost host(anchor(std::nullopt), {.size = {400, 400}});
    // The view is centred in the window with the bubble just below it, so a click near the top
    // left corner falls outside both.
    host.click({5, 5});
    EXPECT_FALSE(isPresented.get());
    EXPECT_TRUE(ui::presentedPopovers(host).empty());
    // The value is written from outside the view tree, so the host needs an update to open the
    // popover again before its text can be found.
    isPresented.set(true);
    host.update();
    host.find(ui::byText("Price details")).tap();  // a click inside keeps it
    EXPECT_TRUE(isPresented.get());
    // This is the Escape half of the test. The check just before it shows the popover was still
    // open, so the binding turns false through this call.
    host.dismissPresentation();
    EXPECT_FALSE(isPresented.get());
}

TEST_F(PopoverFixture, ACompactWindowShowsItAsASheetUnlessTheContentAsksForAPopover) {
    // Sets the size class directly, so the window keeps the size used by the other tests and the
    // adaptation is the one thing that differs.
    auto compact = [](ui::EnvironmentValues& e) {
        e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
    };
    // The same view that opens a popover in the tests above must now give no popover and exactly
    // one sheet.
    ui::TestHost sheet(anchor(std::nullopt), {.size = {400, 400}, .environment = compact});
    EXPECT_TRUE(ui::presentedPopovers(sheet).empty());
    EXPECT_EQ(ui::presentedSheets(sheet).size(), 1u);

    // The adaptation is requested on the content inside the closure, not on the view that presents
    // it, so the presentation has to take it from what it shows. Checking that there are no sheets
    // rules out both being shown at once.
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
