// GeometryReader, ViewThatFits, custom layouts, Canvas and TimelineView.

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// Padding of 10 a side leaves the reader 220 - 20 = 200 points, so a quarter is 50. The bar sits
// at the reader's top left corner, which the padding puts at 10,10.
TEST(GeometryReaderTests, BuildsFromItsSize) {
    ui::TestHost host(ui::GeometryReader([](const ui::GeometryProxy& geometry) {
                          return ui::Color::red.frame(geometry.size.width / 4, 10).accessibilityIdentifier("bar");
                      }).padding(10),
                      {.size = {220, 100}});
    EXPECT_EQ(host.find(ui::byId("bar")).frame(), ui::Rect(10, 10, 50, 10));
}

TEST(ViewThatFitsTests, ChoosesTheFirstCandidateThatFits) {
    auto make = [] {
        return ui::ViewThatFits({ui::Text("a long wide label").accessibilityIdentifier("wide"),
                                 ui::Text("short").accessibilityIdentifier("narrow")});
    };
    ui::TestHost wide(make(), {.size = {200, 50}});
    EXPECT_TRUE(wide.find(ui::byId("wide")).exists());
    // A rejected candidate must leave nothing behind: one text is drawn here, and in the narrow
    // window the accessibility tree holds the short label alone.
    EXPECT_EQ(wide.displayList().all<ui::display::DrawText>().size(), 1u);
    ui::TestHost narrow(make(), {.size = {60, 50}});
    EXPECT_EQ(narrow.dumpAccessibility(), "staticText \"short\" id=narrow [staticText]\n");
}

// Places children in a row that wraps to the next line.
struct Flow : ui::Layout {
    double spacing = 4;
    ui::Size sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews& subviews) const override {
        // Without a proposed width the row never wraps, so the ideal size is one line holding all
        // the children.
        return arrange(proposal.width.value_or(ui::infinity), subviews, nullptr);
    }
    void placeSubviews(const ui::Rect& bounds, const ui::ProposedSize&,
                       const ui::LayoutSubviews& subviews) const override {
        // Wraps at the width actually granted, which may differ from the one proposed while
        // measuring.
        arrange(bounds.width(), subviews, &bounds);
    }
    // Measures and places with the same loop, so both wrap alike for the same width; a null
    // `bounds` only measures. With 40 by 10 children, a spacing of 4 and a width of 90, the second
    // ends at 84 and stays, the third would end at 128 and moves to y = 10 + 4 = 14. The result is
    // 84 by 24.
    ui::Size arrange(double width, const ui::LayoutSubviews& subviews, const ui::Rect* bounds) const {
        double x = 0, y = 0, lineHeight = 0, widest = 0;
        for (const auto& subview : subviews) {
            const ui::Size size = subview.sizeThatFits(ui::ProposedSize::unspecified());
            // The test for x > 0 keeps a child wider than the whole row on the line it starts,
            // instead of leaving an empty line above it.
            if (x > 0 && x + size.width > width) {
                x = 0;
                y += lineHeight + spacing;
                lineHeight = 0;
            }
            if (bounds) subview.place({bounds->x() + x, bounds->y() + y});
            x += size.width + spacing;
            // x already includes the gap after this child, which must not count towards the width:
            // 88 - 4 = 84.
            widest = std::max(widest, x - spacing);
            lineHeight = std::max(lineHeight, size.height);
        }
        return {widest, y + lineHeight};
    }
};

TEST(CustomLayoutTests, PlacesSubviewsAndMirrorsInRightToLeft) {
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        ui::TestHost host(ui::CustomLayout(Flow{}, {ui::Color::red.frame(40, 10).accessibilityIdentifier("a"),
                                                    ui::Color::red.frame(40, 10).accessibilityIdentifier("b"),
                                                    ui::Color::red.frame(40, 10).accessibilityIdentifier("c")})
                              .frame(90, 24, ui::Alignment::topLeading),
                          {.size = {90, 24}, .environment = [direction](ui::EnvironmentValues& e) {
                               e.set<ui::LayoutDirectionKey>(direction);
                           }});
        const bool isMirrored = direction == ui::LayoutDirection::rightToLeft;
        // The layout computes the same left-to-right positions in both directions, and the
        // mirroring happens outside it: b at 44 becomes 90 - 44 - 40 = 6, and c at 0 becomes 90 -
        // 40 = 50. The topLeading frame matters, as the flow is only 84 wide and must start at the
        // leading edge.
        EXPECT_EQ(host.find(ui::byId("b")).frame(), ui::Rect(isMirrored ? 6 : 44, 0, 40, 10));
        EXPECT_EQ(host.find(ui::byId("c")).frame(), ui::Rect(isMirrored ? 50 : 0, 14, 40, 10));
    }
}

// The 40-point canvas is centred at (100 - 40) / 2 = 30, and its bar still fills the left half, 0
// to 20, in a right-to-left window. Mirrored, it would start at 20.
TEST(CanvasTests, DrawsInItsOwnUnmirroredCoordinates) {
    ui::TestHost host(ui::Canvas([](ui::GraphicsContext& g, ui::Size size) {
                          ui::Path bar;
                          bar.addRect(ui::Rect(0, 0, size.width / 2, size.height));
                          g.fill(bar, ui::Color::black);
                      }).frame(40, 10),
                      {.size = {100, 10}, .environment = [](ui::EnvironmentValues& e) {
                           e.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                       }});
    EXPECT_EQ(host.displayList().dump(),
              "transform(translate 30,0)\n"
              "  clip rect(0,0,40,10)\n"
              "    fill rect(0,0,20,10) #000000FF\n"
              "  pop\n"
              "pop\n");
}

TEST(TimelineTests, RebuildsOnItsScheduleOfTheClock) {
    ui::TestHost host(ui::TimelineView(ui::TimelineSchedule::periodic(1), [](const ui::TimelineContext& context) {
        // The conversion to int truncates, so the small addition keeps a time just under a whole
        // second, such as 0.9999, from showing the second before.
        return ui::Text(std::to_string(int(context.seconds + 0.001))).accessibilityIdentifier("t");
    }));
    EXPECT_EQ(host.find(ui::byId("t")).text(), "0");
    host.advance(1s);
    EXPECT_EQ(host.find(ui::byId("t")).text(), "1");
    host.advance(2s);
    EXPECT_EQ(host.find(ui::byId("t")).text(), "3");
}

// Two animations that started apart share their frames: a window draws at most one frame a
// beat however many timelines it shows.
TEST(TimelineTests, AnimationsThatStartedApartShareFrames) {
    struct TwoSpinners : ui::Component<TwoSpinners> {
        ui::View body(ui::Context& cx) const {
            const auto isSecondShown = cx.state<bool>("second", false);
            const auto spinner = [] {
                return ui::TimelineView(ui::TimelineSchedule::animation(), [](const ui::TimelineContext& context) {
                    // The width runs from 10 to just under 20 and starts over every 0.1 s, so
                    // successive frames differ in what they draw.
                    return ui::Rectangle().frame(10 + std::fmod(context.seconds * 100, 10), 10);
                });
            };
            return ui::VStack({spinner(), ui::when(isSecondShown.get(), spinner),
                               ui::Text("more").onTapGesture([isSecondShown] { isSecondShown.set(true); })});
        }
    };
    ui::TestHost host(TwoSpinners{});
    host.advance(5ms);
    host.find(ui::byText("more")).tap();
    host.advance(7ms);
    const std::uint64_t first = host.window().displayListGeneration();
    // Steps shorter than the 5 ms that pass before the second spinner appears would let separately
    // timed spinners draw at separate moments, which one long step could hide.
    for (int step = 0; step < 100; ++step) host.advance(1ms);
    // 100 ms at 60 Hz is six frames; one more or less is allowed for where the count starts within
    // a beat. Two spinners drawing on their own would come to about twelve.
    EXPECT_LE(host.window().displayListGeneration() - first, 7u) << "100 ms hold six beats of 60 Hz";
    EXPECT_GE(host.window().displayListGeneration() - first, 5u) << "and both keep animating";
}

}  // namespace
