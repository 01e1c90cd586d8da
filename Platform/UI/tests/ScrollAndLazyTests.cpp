/*
 * Drives scroll views and lazily built stacks and grids through a test host: a view is shown in a
 * window of fixed size, then scrolled, tapped or given new data, and elements are found again to
 * compare their frames. Frames are in window coordinates, so scrolling down by 40 shows as content
 * at y -40. The lazy tests mostly share Cell, whose counter tells how many bodies were evaluated
 * and so whether cells out of view were left alone. A host keeps its scroll offsets, state and
 * focus between steps, so the order of steps within a test matters.
 */
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/UI.h"

namespace {

// A cell that counts its evaluations.
struct Cell : ui::Component<Cell> {
    int index = 0;
    // Shared by pointer because body is const and the cells are separate values made by the row
    // closures, yet all must add to one count. It must not be null, as body writes through it
    // unchecked.
    std::shared_ptr<int> evaluations;
    ui::View body(ui::Context&) const {
        ++*evaluations;
        // The identifier goes on after the frame, so a lookup gives the cell's full height of 40
        // and not that of the text.
        return ui::Text(std::to_string(index))
            .frame(std::nullopt, 40)
            .accessibilityIdentifier("cell-" + std::to_string(index));
    }
};

// A row takes 48 points, 40 for the cell and 8 of spacing, so about 17 rows of eight, some 136
// cells, cover the window's 800 points. The limit of 200 leaves slack for rows built just out of
// view while staying far below 30000.
TEST(LazyTests, GridOfThousandsBuildsOnlyVisibleCells) {
    auto evaluations = std::make_shared<int>(0);
    ui::TestHost host(ui::ScrollView(ui::LazyVGrid(
                          {ui::GridItem::adaptive(90)}, ui::HorizontalAlignment::center, 8,
                          {ui::ForEach::indices(
                              30000, [evaluations](int i) { return Cell{.index = i, .evaluations = evaluations}; })})),
                      {.size = {800, 800}});
    EXPECT_LT(*evaluations, 200);
    EXPECT_TRUE(host.find(ui::byId("cell-0")).exists());
    // With eight columns this cell is in row 625, some 30000 points down, so it must not exist as
    // an element yet.
    EXPECT_FALSE(host.find(ui::byId("cell-5000")).exists());
    // Eight columns of at least 90 points fit in 800.
    EXPECT_NEAR(host.find(ui::byId("cell-8")).frame().y(), 48, 0.01);

    *evaluations = 0;
    // The count was set to zero first, so the limit below covers just the cells built by this
    // jump. Building the hundred rows passed over would add 800 and break it.
    host.scroll({400, 400}, 0, 48 * 100);  // a hundred rows down
    // A hundred rows of eight cells come before it, so cell 800 is the first in the top row. Cell
    // 0 must be gone, which shows that cells scrolled far away are dropped again.
    EXPECT_TRUE(host.find(ui::byId("cell-800")).exists());
    EXPECT_FALSE(host.find(ui::byId("cell-0")).exists());
    EXPECT_LT(*evaluations, 200);
}

TEST(LazyTests, StackItemsFollowTheirIdsWhenDataChanges) {
    struct Rows : ui::Component<Rows> {
        std::vector<int> items;
        std::shared_ptr<int> evaluations;
        ui::View body(ui::Context&) const {
            // A lambda can capture a local by name but not a member, so the pointer is copied into
            // a local first. The row closure then owns its share and does not refer to this
            // component.
            auto evaluations = this->evaluations;
            return ui::ScrollView(
                ui::LazyVStack(ui::HorizontalAlignment::leading, 0,
                               {ui::ForEach(
                                   items, [](int i) { return i; },
                                   [evaluations](int i) { return Cell{.index = i, .evaluations = evaluations}; })}));
        }
    };
    auto evaluations = std::make_shared<int>(0);
    // The rows have no spacing, so items 1, 2 and 3 start at y 0, 40 and 80.
    ui::TestHost host(Rows{.items = {1, 2, 3}, .evaluations = evaluations}, {.size = {100, 200}});
    EXPECT_NEAR(host.find(ui::byId("cell-2")).frame().y(), 40, 0.01);
    // One change both removes an item and reorders the rest. Item 3 has to move from 80 to 0 and
    // item 1 from 0 to 40; going by position instead of id would leave the wrong cells in place.
    host.setRootView(Rows{.items = {3, 1}, .evaluations = evaluations});
    EXPECT_FALSE(host.find(ui::byId("cell-2")).exists());
    EXPECT_NEAR(host.find(ui::byId("cell-3")).frame().y(), 0, 0.01);
    EXPECT_NEAR(host.find(ui::byId("cell-1")).frame().y(), 40, 0.01);
}

// A stack asked first for its ideal size (no width) must still take the width it is given
// afterwards: an adaptive grid inside it fills a 700-point window with columns.
TEST(LazyTests, AStackFollowsTheWidthItIsGivenAfterAnIdealSizeProbe) {
    // The count is not checked in this test, but Cell needs a valid counter to write to.
    auto evaluations = std::make_shared<int>(0);
    ui::TestHost host(
        ui::ScrollView(ui::VStack(
            {ui::Text("x"),
             ui::LazyVStack({ui::LazyVGrid(
                 {ui::GridItem::adaptive(158, 260, 14)}, ui::HorizontalAlignment::center, 8,
                 {ui::ForEach::indices(
                     12, [evaluations](int i) { return Cell{.index = i, .evaluations = evaluations}; })})})})),
        {.size = {700, 600}});
    // Four columns of 158 to 260 points, 14 apart, fit in 700.
    EXPECT_NEAR(host.find(ui::byId("cell-3")).frame().y(), host.find(ui::byId("cell-0")).frame().y(), 0.01);
    // Four columns need 4 × 158 + 3 × 14 = 674 points and a fifth would bring that to 846, so cell
    // 4 has to start the second row.
    EXPECT_GT(host.find(ui::byId("cell-4")).frame().y(), host.find(ui::byId("cell-0")).frame().y());
    // The narrower window must lay the grid out anew: two columns need 330 points and three would
    // need 502, so cell 2 now starts the second row.
    host.setSize({400, 600});
    EXPECT_NEAR(host.find(ui::byId("cell-1")).frame().y(), host.find(ui::byId("cell-0")).frame().y(), 0.01);
    EXPECT_GT(host.find(ui::byId("cell-2")).frame().y(), host.find(ui::byId("cell-0")).frame().y());
}

// A grid whose columns change at the same width lays its cells out in the new columns.
TEST(LazyTests, AGridFollowsNewColumnsAtTheSameWidth) {
    // Holds the choice of columns in its own state, so a tap on the toggle changes the grid while
    // the window, and with it the width offered, stays the same.
    struct Switchable : ui::Component<Switchable> {
        std::shared_ptr<int> evaluations;
        ui::View body(ui::Context& cx) const {
            // The state is kept under its key between evaluations, so the tapped value is still
            // there when body runs again.
            auto isFixed = cx.state<bool>("fixed", false);
            const std::vector<ui::GridItem> columns = isFixed.get()
                                                          ? std::vector<ui::GridItem>(3, ui::GridItem::flexible())
                                                          : std::vector<ui::GridItem>{ui::GridItem::adaptive(90)};
            auto evaluations = this->evaluations;
            return ui::VStack({ui::Toggle("Three columns", isFixed.binding()),
                               ui::ScrollView(ui::LazyVGrid(columns, ui::HorizontalAlignment::center, 8,
                                                            {ui::ForEach::indices(40, [evaluations](int i) {
                                                                return Cell{.index = i, .evaluations = evaluations};
                                                            })}))});
        }
    };
    ui::TestHost host(Switchable{.evaluations = std::make_shared<int>(0)}, {.size = {800, 600}});
    // Looks the cell up afresh on each call, so every check reads the layout after the latest tap
    // and not a frame kept from before.
    const auto y = [&](int cell) { return host.find(ui::byId("cell-" + std::to_string(cell))).frame().y(); };
    // Eight columns of at least 90 points fit in 800.
    EXPECT_NEAR(y(7), y(0), 0.01);
    host.find(ui::byLabel("Three columns")).tap();
    EXPECT_NEAR(y(2), y(0), 0.01);
    // With three columns, cells 0 to 2 fill the first row and cell 3 starts the second, 40 of
    // height plus 8 of spacing lower. The next check puts it in the first column, straight under
    // cell 0.
    EXPECT_NEAR(y(3), y(0) + 48, 0.01);
    EXPECT_NEAR(host.find(ui::byId("cell-3")).frame().x(), host.find(ui::byId("cell-0")).frame().x(), 0.01);
    // Going back as well shows that neither arrangement of columns is kept after the switch.
    host.find(ui::byLabel("Three columns")).tap();
    EXPECT_NEAR(y(7), y(0), 0.01);
}

// Content drawn scaled down in a scroll view shows more of its lines than its laid-out size
// would: those drawn in view are built, and follow a change of the scale.
TEST(LazyTests, AStackDrawnScaledBuildsTheLinesDrawnInView) {
    // The lines stand in a view of their own, which the scale's change does not evaluate again.
    struct Lines : ui::Component<Lines> {
        // Calling any two values equal tells the host that nothing changed, so a new scale in the
        // parent gives no reason to run this body. The stack must then find the lines in view by
        // itself.
        bool operator==(const Lines&) const { return true; }
        ui::View body(ui::Context&) const {
            // Laid out at full size the lines take 40 × 40 = 1600 points; drawn at a quarter they
            // take 400, still more than the 300 of the scroll view.
            return ui::LazyVStack(ui::HorizontalAlignment::leading, 0, {ui::ForEach::indices(40, [](int i) {
                                      return ui::Text("line " + std::to_string(i)).frame(std::nullopt, 40);
                                  })});
        }
    };
    struct Scaled : ui::Component<Scaled> {
        ui::View body(ui::Context& cx) const {
            auto isSmall = cx.state<bool>("small", true);
            return ui::VStack({ui::Toggle("Small", isSmall.binding()),
                               ui::ScrollView(Lines{}.scaleEffect(isSmall.get() ? 0.25 : 1, ui::UnitPoint::topLeading))
                                   .frame(std::nullopt, 300)});
        }
    };
    ui::TestHost host(Scaled{}, {.size = {400, 400}});
    // A quarter of 40 points a line: thirty lines in 300 points.
    EXPECT_TRUE(host.find(ui::byText("line 29")).exists());
    // At a quarter size this line starts 390 points down, well below the visible 300.
    EXPECT_FALSE(host.find(ui::byText("line 39")).exists());
    host.find(ui::byLabel("Small")).tap();
    EXPECT_FALSE(host.find(ui::byText("line 29")).exists());
    // An empty result means the tree updated step by step matches one evaluated whole. The message
    // is put together only when the check fails, and then the optional holds a value to read.
    const std::optional<ui::UpdateDifference> difference = host.differenceFromWholeEvaluation();
    EXPECT_FALSE(difference) << difference->description();
}

TEST(ScrollViewTests, ProposesNothingOnItsAxisClampsAndFollowsABinding) {
    // The offset lives outside the view, so the test can read what the scroll view wrote. Both
    // closures share ownership of it, which keeps it valid as long as the binding is.
    auto offset = std::make_shared<ui::Point>();
    ui::Binding<ui::Point> binding{[offset] { return *offset; }, [offset](const ui::Point& p) { *offset = p; }};
    ui::TestHost host(
        ui::ScrollView({.offset = binding},
                       ui::VStack(0, {ui::Color::red.frame(std::nullopt, 300).accessibilityIdentifier("a"),
                                      ui::Color::blue.frame(std::nullopt, 300).accessibilityIdentifier("b")})),
        {.size = {100, 400}});
    // The window is 400 high but the view keeps its own 300, as nothing is proposed along the
    // scroll axis. Across it, the view is stretched to the full 100.
    EXPECT_EQ(host.find(ui::byId("a")).frame(), ui::Rect(0, 0, 100, 300));
    host.scroll({50, 50}, 0, 150);
    EXPECT_EQ(offset->y, 150);
    // The second view starts at 300 in the content and has moved up by the offset of 150.
    EXPECT_EQ(host.find(ui::byId("b")).frame().y(), 150);
    host.scroll({50, 50}, 0, 1000);  // clamped at the end
    // The content is 600 high and the window 400, so 200 is the furthest offset. The binding must
    // receive that clamped value and not 1150.
    EXPECT_EQ(offset->y, 200);
}

TEST(ScrollViewTests, AWheelScrollsSidewaysWithShiftOrOverARowThatScrollsOnlySideways) {
    const auto wide = [] {
        return ui::Rectangle().fill(ui::Color::blue).frame(2000, 2000).accessibilityIdentifier("content");
    };
    // The content is larger than the window both ways, so it is the allowed axes and not the
    // content's size that decide where it can move.
    ui::TestHost row(ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal)}, wide()), {.size = {300, 300}});
    // A plain vertical wheel step of 40 has no vertical axis to act on here, so it moves the row
    // sideways by the same amount.
    row.scroll({150, 150}, 0, 40);
    EXPECT_NEAR(row.find(ui::byId("content")).frame().x(), -40, 0.01);

    ui::TestHost both(ui::ScrollView({.axes = ui::AxisSet{true, true}}, wide()), {.size = {300, 300}});
    // With both axes allowed the same step stays vertical, and shift is needed to turn it
    // sideways.
    both.scroll({150, 150}, 0, 40);
    EXPECT_NEAR(both.find(ui::byId("content")).frame().y(), -40, 0.01);
    both.scroll({150, 150}, 0, 30, ui::EventModifiers::shift);
    EXPECT_NEAR(both.find(ui::byId("content")).frame().x(), -30, 0.01);
    // The shifted step must leave the earlier vertical offset of 40 untouched.
    EXPECT_NEAR(both.find(ui::byId("content")).frame().y(), -40, 0.01);
}

TEST(ScrollViewTests, AWheelOverASidewaysRowInsideAPageScrollsThePageAndShiftScrollsTheRow) {
    // A wide code block on a page: the wheel keeps reading down the page wherever the pointer is.
    const ui::View page =
        ui::ScrollView(ui::VStack(0, {ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal)},
                                                     ui::Color::blue.frame(2000, 100).accessibilityIdentifier("code"))
                                          .frame(std::nullopt, 100),
                                      ui::Color::gray.frame(300, 2000).accessibilityIdentifier("rest")}));
    // The row is 100 high at the top of the page and the block below it is 2000, so both the row
    // and the page have room to scroll.
    ui::TestHost host(page, {.size = {300, 300}});
    // The pointer is over the row, which alone would take a vertical step sideways as in the test
    // above. Inside a page that scrolls vertically, the page must take it instead.
    host.scroll({150, 50}, 0, 40);
    EXPECT_NEAR(host.find(ui::byId("code")).frame().x(), 0, 0.01);
    EXPECT_NEAR(host.find(ui::byId("code")).frame().y(), -40, 0.01);
    // The row now spans y -40 to 60, so the pointer at 20 is still over it. With shift the row
    // moves and the page stays.
    host.scroll({150, 20}, 0, 30, ui::EventModifiers::shift);
    EXPECT_NEAR(host.find(ui::byId("code")).frame().x(), -30, 0.01);
    EXPECT_NEAR(host.find(ui::byId("code")).frame().y(), -40, 0.01);
    host.scroll({150, 20}, 25, 0);  // a trackpad's sideways swipe still moves the row
    // The swipe of 25 adds to the 30 already scrolled.
    EXPECT_NEAR(host.find(ui::byId("code")).frame().x(), -55, 0.01);
}

TEST(ScrollViewTests, ReaderScrollsToAnIdentifiedView) {
    ui::TestHost host(
        ui::ScrollViewReader([](const ui::ScrollViewProxy& proxy) {
            std::vector<ui::View> rows;
            // Each row carries two names: the id is what the proxy scrolls to, and the
            // accessibility identifier is what the test looks up.
            for (int i = 0; i < 20; ++i)
                rows.push_back(
                    ui::Color::gray.frame(std::nullopt, 50).id(i).accessibilityIdentifier("row-" + std::to_string(i)));
            rows.push_back(ui::Button("Last", [proxy] { proxy.scrollTo(19, ui::UnitPoint::bottom); }));
            // The button stands outside the scroll view, so it does not move with the rows and can
            // mark where the scroll view begins.
            return ui::VStack({ui::Button("Jump", [proxy] { proxy.scrollTo(10, ui::UnitPoint::top); }),
                               ui::ScrollView(ui::VStack(0, rows))});
        }),
        {.size = {100, 300}});
    host.find(ui::byText("Jump")).tap();
    // Row 10 starts 500 points into the content, with enough below it to be brought right to the
    // top. The scroll view's top is the button's lower edge plus the stack's spacing of 8.
    EXPECT_NEAR(host.find(ui::byId("row-10")).frame().y(), host.find(ui::byLabel("Jump")).frame().maxY() + 8, 0.5);
}

TEST(ScrollViewTests, TheKeyboardFocusScrollsIntoViewBothWaysWithItsRing) {
    // Room around the rows, so the scroll view can show every row's ring.
    constexpr double ringReach = ui::FocusRingColors::inset + ui::FocusRingColors::haloWidth / 2;
    std::vector<ui::View> rows;
    // Twelve rows of 50 with 10 of padding above and below make 620 points in a window of 200, so
    // moving the focus through them has to scroll.
    for (int i = 0; i < 12; ++i) rows.push_back(ui::Button("Row " + std::to_string(i), [] {}).frame(std::nullopt, 50));
    ui::TestHost host(ui::ScrollView(ui::VStack(0, rows).padding(10)), {.size = {100, 200}});
    for (int i = 0; i < 12; ++i) {
        host.pressTab();
        const auto row = host.find(ui::byText("Row " + std::to_string(i)));
        // Stops at the first row that did not take the focus, since the bounds below mean nothing
        // for any other row.
        ASSERT_TRUE(row.isFocused()) << i;
        // The row must stay clear of both window edges by the reach of its ring, with half a point
        // of tolerance; touching the edge would cut the ring off.
        EXPECT_GE(row.frame().minY(), ringReach - 0.5) << i;
        EXPECT_LE(row.frame().maxY(), 200 - ringReach + 0.5) << i;
    }
    // Back from the end the top row comes into view again.
    for (int i = 0; i < 11; ++i) host.pressTab(true);
    EXPECT_TRUE(host.find(ui::byText("Row 0")).isFocused());
    EXPECT_GE(host.find(ui::byText("Row 0")).frame().minY(), ringReach - 0.5);
}

}  // namespace
