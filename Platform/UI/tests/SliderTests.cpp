// Sliders as a person uses them: drags that write every step, clicks on the track, keys,
// accessibility adjustments, snapping to steps, ticks and right-to-left layouts.

#include "Platform/UI/Controls/Slider.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// One row of the snapping table. bounds both clamps the value and anchors the grid, and a step of
// nullopt means there is no grid at all.
struct SnapCase {
    double value;
    ui::ClosedRange bounds;
    std::optional<double> step;
    double expected;
};

class SnappedValueTests : public ::testing::TestWithParam<SnapCase> {};

// The grid is counted from the lower bound, not from zero: with bounds 0.5 to 2.5 and step 0.5,
// 1.74 lies 2.48 steps up and goes to 2 steps (1.5), while 1.75 lies 2.5 steps up and goes to 3
// (2.0).
TEST_P(SnappedValueTests, LandsOnTheGridOfTheStepCountedFromTheLowerBound) {
    const SnapCase& c = GetParam();
    // Compared exactly, without a tolerance, because the result must be the very double that the
    // literal names. A bare 7 * 0.1 gives 0.7000000000000001 and would fail the 0.71 row.
    EXPECT_EQ(ui::controls::snappedValue(c.value, c.bounds, c.step), c.expected);
}

// The row with value 5, bounds 0 to 1 and step 4 fixes the order of work: 5 is clamped to 1 first,
// and a quarter of a step then rounds down to 0. Rounding first would give 4, clamped to 1. The
// last row sends NaN to the lower bound; it needs its own handling because every ordered
// comparison with NaN is false.
INSTANTIATE_TEST_SUITE_P(Cases, SnappedValueTests,
                         ::testing::Values(SnapCase{0.375, {0, 1}, 0.25, 0.5},    // halves away from zero
                                           SnapCase{0.71, {0, 1}, 0.1, 0.7},      // no trailing floating-point digits
                                           SnapCase{1.74, {0.5, 2.5}, 0.5, 1.5},  // grid anchored at the lower bound
                                           SnapCase{1.75, {0.5, 2.5}, 0.5, 2.0},
                                           SnapCase{12, {0, 10}, std::nullopt, 10},  // no step: only clamped
                                           SnapCase{10, {0, 10}, 3, 9},   // the grid's last point below the top
                                           SnapCase{10, {0, 10}, 4, 10},  // 12 is past the top: the top
                                           SnapCase{5, {0, 1}, 4, 0},  // a step wider than the range: the lower bound
                                           SnapCase{std::nan(""), {2, 8}, 1, 2}));

// GoogleTest builds a fresh fixture for each test, so the value starts at 0.5 and the log of
// editing callbacks starts empty. The slider's callback captures this, so a host must not outlive
// the fixture; hosts that are locals of a test body are destroyed first.
struct SliderFixture : ::testing::Test {
    uitest::BoundValue<double> value{0.5};
    std::vector<bool> editing;

    // The width of 218 is part of the arithmetic below: less the 18-point knob it leaves 200
    // points of travel, so one point is worth 0.005 on the default range and 0.05 on 0 to 10.
    // Changing it changes the expected values.
    ui::View slider(ui::ClosedRange bounds = {0, 1}, std::optional<double> step = std::nullopt) {
        return ui::Slider("Volume", value.binding(), bounds, step,
                          [this](bool isEditing) { editing.push_back(isEditing); })
            .labelsHidden()
            .frame(218, std::nullopt)
            .accessibilityIdentifier("volume");
    }
};

TEST_F(SliderFixture, DraggingWritesEveryStepBetweenEditingCallbacks) {
    ui::TestHost host(slider(), {.size = {218, 60}});
    // The knob (18 points) travels 200 points; it starts in the middle.
    host.find(ui::byId("volume")).drag({50, 0}, 5);
    // Asserted rather than expected, since front() on an empty vector is undefined. The 50 points
    // are split into five moves of 10, each worth 0.05, so the writes run from 0.55 to 0.75.
    ASSERT_EQ(value.writes().size(), 5u);
    EXPECT_NEAR(value.writes().front(), 0.55, 1e-9);
    EXPECT_NEAR(value.get(), 0.75, 1e-9);
    EXPECT_EQ(editing, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.find(ui::byId("volume")).value(), "0.75");
}

TEST_F(SliderFixture, DraggingPastTheEndStopsAtTheBoundAndStepsSnap) {
    ui::TestHost host(slider({0, 10}, 2.5), {.size = {218, 60}});
    host.find(ui::byId("volume")).drag({30, 0}, 3);
    // fmod can be compared with 0 exactly because multiples of 2.5 in this range have exact binary
    // representations; a step such as 0.1 would not allow it.
    for (double written : value.writes()) EXPECT_EQ(std::fmod(written, 2.5), 0) << written;
    // 500 points is more than the whole 200-point travel, so the result is the upper bound
    // wherever the knob stood.
    host.find(ui::byId("volume")).drag({500, 0});
    EXPECT_EQ(value.get(), 10);
}

TEST_F(SliderFixture, AClickOnTheTrackMovesTheKnobThere) {
    ui::TestHost host(slider(), {.size = {218, 60}});
    const ui::Rect frame = host.find(ui::byId("volume")).frame();
    // The knob's centre is 9 points (half its width) inside the frame when the value is at the
    // lower bound. A click 50 points further on is 50 / 200 of the way, or 0.25.
    host.click({frame.minX() + 9 + 50, frame.midY()});
    EXPECT_NEAR(value.get(), 0.25, 1e-9);
    EXPECT_EQ(editing, (std::vector<bool>{true, false}));
}

TEST_F(SliderFixture, RightToLeftSlidersRunFromTheRight) {
    ui::TestHost host(slider(), {.size = {218, 60}, .environment = [](ui::EnvironmentValues& e) {
                                     e.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                                 }});
    const ui::Rect frame = host.find(ui::byId("volume")).frame();
    // The same point as in the left-to-right click, but the value is now measured from the right
    // edge: 150 of 200 points, or 0.75.
    host.click({frame.minX() + 9 + 50, frame.midY()});
    EXPECT_NEAR(value.get(), 0.75, 1e-9);
    host.find(ui::byId("volume")).focus();
    host.pressKey(ui::KeyEquivalent::leftArrow);  // toward the upper end here
    // No step was given, so the key moves by 0.05 on this range of 0 to 1.
    EXPECT_NEAR(value.get(), 0.8, 1e-9);
}

TEST_F(SliderFixture, KeysAndAccessibilityAdjustByAStep) {
    ui::TestHost host(slider({0, 10}, 1), {.size = {218, 60}});
    // Set after the host is built, so the keys have to start from the binding's current value and
    // not from the initial 0.5: 4 + 1 + 1 = 6.
    value.set(4);
    ui::TestElement element = host.find(ui::byId("volume"));
    EXPECT_EQ(element.role(), ui::AccessibilityRole::slider);
    EXPECT_EQ(element.label(), "Volume");
    element.focus();
    host.pressKey(ui::KeyEquivalent::rightArrow);
    host.pressKey(ui::KeyEquivalent::upArrow);
    EXPECT_EQ(value.get(), 6);
    element.decrement();
    EXPECT_EQ(value.get(), 5);
    host.pressKey(ui::KeyEquivalent::end);
    EXPECT_EQ(value.get(), 10);
    element.increment();  // stays at the bound
    EXPECT_EQ(value.get(), 10);
    host.pressKey(ui::KeyEquivalent::home);
    EXPECT_EQ(value.get(), 0);
}

TEST_F(SliderFixture, AssistiveTechnologiesReadItsRangeAndSetANumberOnItsSteps) {
    // Both sliders share one binding. The identifier applied last, outside the one set in
    // slider(), is the one the second slider is looked up by.
    ui::TestHost host(ui::VStack({slider({0, 10}, 2), slider().disabled(true).accessibilityIdentifier("disabled")}),
                      {.size = {218, 120}});
    value.set(4);
    // Searches only the direct children of the root. When nothing matches it records a failure and
    // returns an empty node, so the test runs on instead of stopping here.
    auto nodeOf = [&](const std::string& identifier) {
        for (const ui::AccessibilityNode& node : host.accessibilityTree().root.children)
            if (node.identifier == identifier) return node;
        ADD_FAILURE() << "no " << identifier;
        return ui::AccessibilityNode();
    };
    const ui::AccessibilityNode node = nodeOf("volume");
    ASSERT_TRUE(node.range.has_value());
    // The fields are lower bound, upper bound, current value and step.
    EXPECT_EQ(*node.range, (ui::AccessibilityValueRange{0, 10, 4, 2}));
    EXPECT_TRUE(node.isValueSettable);
    EXPECT_TRUE(host.window().setAccessibilityValue(node.elementId, 7.2));
    // 7.2 is 3.6 steps of 2, which rounds to 4 steps, or 8.
    EXPECT_EQ(value.get(), 8) << "on the grid of its steps";
    // An out-of-range number is still accepted and reported as set; it is the written value that
    // is clamped.
    EXPECT_TRUE(host.window().setAccessibilityValue(node.elementId, -3));
    EXPECT_EQ(value.get(), 0) << "within its bounds";
    const ui::AccessibilityNode disabled = nodeOf("disabled");
    EXPECT_FALSE(disabled.isValueSettable);
    EXPECT_FALSE(host.window().setAccessibilityValue(disabled.elementId, 0.5));
}

// Ticks are detected by the extra height they take. Five steps over the range get them, while a
// hundred steps leave the slider exactly as tall as one without a step.
TEST_F(SliderFixture, SteppedSlidersWithFewStepsDrawTicks) {
    ui::TestHost continuous(slider(), {.size = {218, 60}});
    ui::TestHost stepped(slider({0, 10}, 2), {.size = {218, 60}});
    ui::TestHost tooMany(slider({0, 100}, 1), {.size = {218, 60}});
    const double plain = continuous.find(ui::byId("volume")).frame().height();
    EXPECT_GT(stepped.find(ui::byId("volume")).frame().height(), plain);
    EXPECT_EQ(tooMany.find(ui::byId("volume")).frame().height(), plain);
}

TEST_F(SliderFixture, ADisabledSliderIgnoresDrags) {
    ui::TestHost host(slider().disabled(true), {.size = {218, 60}});
    host.find(ui::byId("volume")).drag({50, 0});
    // Checks the record of writes, not the value, so that writing back an unchanged 0.5 would fail
    // as well.
    EXPECT_TRUE(value.writes().empty());
    EXPECT_FALSE(host.find(ui::byId("volume")).isEnabled());
}

}  // namespace
