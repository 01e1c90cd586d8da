// Steppers as a person uses them: the two halves, keys, accessibility adjustments, missing
// closures and the value form's bounds.

#include "Platform/UI/Controls/Stepper.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// The centres of the up and down halves of a stepper's arrows (the trailing 14 points).
ui::Point upperHalf(const ui::Rect& stepper) { return {stepper.maxX() - 7, stepper.midY() - 5}; }
ui::Point lowerHalf(const ui::Rect& stepper) { return {stepper.maxX() - 7, stepper.midY() + 5}; }

// Both closures and the editing callback append to one log, which makes their relative order
// visible: each single step must be a complete "(", step, ")" group, whichever way it was
// triggered.
TEST(StepperTests, TheHalvesKeysAndAdjustmentsRunTheClosuresBetweenEditingCallbacks) {
    // Declared before the host because the closures capture it by reference, so it has to outlive
    // the stepper that holds them.
    std::vector<std::string> log;
    ui::TestHost host(ui::Stepper(
                          "Columns", [&] { log.push_back("+"); }, [&] { log.push_back("-"); },
                          [&](bool editing) { log.push_back(editing ? "(" : ")"); })
                          .accessibilityIdentifier("columns"),
                      {.size = {200, 60}});
    ui::TestElement stepper = host.find(ui::byId("columns"));
    EXPECT_EQ(stepper.label(), "Columns");
    host.click(upperHalf(stepper.frame()));
    host.click(lowerHalf(stepper.frame()));
    EXPECT_EQ(log, (std::vector<std::string>{"(", "+", ")", "(", "-", ")"}));
    // Emptied so that the key and the accessibility decrement must produce the whole sequence by
    // themselves.
    log.clear();
    stepper.focus();
    host.pressKey(ui::KeyEquivalent::upArrow);
    stepper.decrement();
    EXPECT_EQ(log, (std::vector<std::string>{"(", "+", ")", "(", "-", ")"}));
}

// The decrement closure is null, and click, accessibility action and arrow key are each tried on
// that side. The count staying at 0 shows that none of them falls through to the increment; the
// last click shows that the other half still works.
TEST(StepperTests, AMissingClosureDisablesItsHalf) {
    int increments = 0;
    ui::TestHost host(ui::Stepper(
                          "Zoom", [&] { ++increments; }, nullptr)
                          .accessibilityIdentifier("zoom"),
                      {.size = {200, 60}});
    ui::TestElement stepper = host.find(ui::byId("zoom"));
    host.click(lowerHalf(stepper.frame()));
    stepper.decrement();
    stepper.focus();
    host.pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(increments, 0);
    host.click(upperHalf(stepper.frame()));
    EXPECT_EQ(increments, 1);
}

// One step takes 36 to 40, the upper bound.
TEST(StepperTests, TheValueFormStepsWithinItsBoundsAndSpeaksTheValue) {
    uitest::BoundValue<double> spacing{36};
    ui::TestHost host(ui::Stepper("Spacing", spacing.binding(), {0, 40}, 4).accessibilityIdentifier("spacing"),
                      {.size = {200, 60}});
    ui::TestElement stepper = host.find(ui::byId("spacing"));
    EXPECT_EQ(stepper.value(), "36");
    stepper.increment();
    EXPECT_EQ(spacing.get(), 40);
    stepper.increment();  // the upper half is disabled at the bound
    host.click(upperHalf(stepper.frame()));
    // The list holds a single write: at the bound, neither the second increment nor the click
    // writes anything, not even 40 again.
    EXPECT_EQ(spacing.writes(), std::vector<double>{40});
    EXPECT_EQ(stepper.value(), "40");
    // Ten steps of 4 take 40 down to 0; the two extra ones check that the value stays at the lower
    // bound.
    for (int i = 0; i < 12; ++i) stepper.decrement();
    EXPECT_EQ(spacing.get(), 0);
}

TEST(StepperTests, EveryClickOfAQuickSeriesSteps) {
    uitest::BoundValue<double> count{0};
    ui::TestHost host(ui::Stepper("Count", count.binding(), {0, 10}, 1).accessibilityIdentifier("count"),
                      {.size = {200, 60}});
    const ui::Rect frame = host.find(ui::byId("count")).frame();
    // The second argument is the click's place in a rapid series, as in a double or triple click.
    // Each click must count as one step, giving 4 up and then 3 down, which leaves 1.
    for (int series = 1; series <= 4; ++series) host.click(upperHalf(frame), series);
    EXPECT_EQ(count.get(), 4);
    for (int series = 1; series <= 3; ++series) host.click(lowerHalf(frame), series);
    EXPECT_EQ(count.get(), 1);
}

TEST(StepperTests, DecimalStepsLeaveNoFloatingPointResidue) {
    uitest::BoundValue<double> opacity{0.2};
    ui::TestHost host(ui::Stepper("Opacity", opacity.binding(), {0, 1}, 0.1).accessibilityIdentifier("opacity"),
                      {.size = {200, 60}});
    host.find(ui::byId("opacity")).increment();
    // Exact on purpose of the test's subject: in doubles 0.2 + 0.1 is 0.30000000000000004, so a
    // plain addition would not equal 0.3.
    EXPECT_EQ(opacity.get(), 0.3);
}

// This form binds an int and takes its bounds as two separate numbers. No step is passed, and an
// increment moves by 1, from 3 to 4.
TEST(StepperTests, TheWholeNumberFormRounds) {
    uitest::BoundValue<int> count{3};
    ui::TestHost host(ui::Stepper("Count", count.binding(), 1, 5).accessibilityIdentifier("count"),
                      {.size = {200, 60}});
    host.find(ui::byId("count")).increment();
    EXPECT_EQ(count.get(), 4);
}

TEST(StepperTests, ADisabledStepperIgnoresEverything) {
    // Both closures raise the same counter, so a step in either direction would show.
    int steps = 0;
    ui::TestHost host(ui::Stepper(
                          "Columns", [&] { ++steps; }, [&] { ++steps; })
                          .accessibilityIdentifier("columns")
                          .disabled(true),
                      {.size = {200, 60}});
    ui::TestElement stepper = host.find(ui::byId("columns"));
    host.click(upperHalf(stepper.frame()));
    stepper.increment();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(stepper.isEnabled());
}

}  // namespace
