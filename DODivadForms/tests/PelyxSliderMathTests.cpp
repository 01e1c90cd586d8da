/*
 * Checks the arithmetic of sliders and steppers on plain numbers: snapping, tick positions,
 * fractions, decimal places and single steps. Both kinds of control count their grid from the
 * lower bound and keep results within the range. Nearly all results are compared exactly, so a
 * value such as 0.7 must be the very double the literal gives, not a neighbour left over from
 * multiplying steps.
 */
#include "DODivadForms/PelyxSliderMath.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadForms/PelyxStepperMath.h"

TEST(PelyxSliderMathTests, SnapsOntoTheGridFromTheLowerBoundWithoutFloatingPointNoise) {
    struct Case {
        double value;
        std::optional<double> step;
        ui::ClosedRange bounds;
        double snapped;
    };
    // The steps are counted from the lower bound and rounded: 0.375 / 0.25 is 1.5, which goes to 2
    // and gives 0.5. From 0.5, the value 1.74 is 2.48 steps away and lands on 1.5, while 1.75 is
    // 2.5 steps away and lands on 2.0. The cap comes after rounding: 10 / 4 is 2.5, goes to 3,
    // makes 12 and ends at 10.
    const Case cases[] = {
        {0.375, 0.25, {0, 1}, 0.5},    // halves away from zero
        {0.71, 0.1, {0, 1}, 0.7},      // exactly 0.7
        {1.74, 0.5, {0.5, 2.5}, 1.5},  // grid anchored at 0.5
        {1.75, 0.5, {0.5, 2.5}, 2.0},
        {10, 3, {0, 10}, 9},  // the upper bound is off the grid
        {9.9, 3, {0, 10}, 9},
        {10, 4, {0, 10}, 10},  // 12 is capped
        {-3, 0.5, {0, 1}, 0},
        {0.4242, std::nullopt, {0, 1}, 0.4242},
        {7, 0, {0, 5}, 5},  // a step of 0 only clamps
        {std::numeric_limits<double>::quiet_NaN(), 1, {-5, 5}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PelyxSliderMath::snapped(c.value, c.step, c.bounds), c.snapped) << c.value;
}

TEST(PelyxSliderMathTests, TicksMarkEachStepUpToTwentyStepsElseTheQuarters) {
    const std::vector<double> quarters{0, 0.25, 0.5, 0.75, 1};
    // 100 / 5 is 20 steps, the most that get their own ticks; both ends are marked, hence 21.
    EXPECT_EQ(PelyxSliderMath::tickFractions(5, {0, 100}).size(), 21u);
    EXPECT_EQ(PelyxSliderMath::tickFractions(4, {0, 100}), quarters) << "25 steps";
    // The ticks are 0, 0.3, 0.6, 0.9 and then 1, because the end is marked even when the last step
    // is cut short.
    const std::vector<double> thirds = PelyxSliderMath::tickFractions(0.3, {0, 1});
    ASSERT_EQ(thirds.size(), 5u);
    EXPECT_NEAR(thirds[3], 0.9, 1e-12);
    EXPECT_EQ(thirds.back(), 1);
    EXPECT_EQ(PelyxSliderMath::tickFractions(std::nullopt, {0, 1}), quarters);
    EXPECT_EQ(PelyxSliderMath::tickFractions(20, {0, 10}), quarters) << "a step wider than the range";
    // A range without width has no ticks, and its fraction is 0, not the result of a division by
    // zero.
    EXPECT_TRUE(PelyxSliderMath::tickFractions(1, {3, 3}).empty());
    EXPECT_EQ(PelyxSliderMath::fraction(5, {3, 3}), 0);
    EXPECT_EQ(PelyxSliderMath::fraction(75, {50, 100}), 0.5);
    EXPECT_EQ(PelyxSliderMath::fraction(200, {50, 100}), 1);
}

TEST(PelyxSliderMathTests, CountsSignificantDecimalPlaces) {
    // The sign doesn't count, places stop at nine as 1/3 shows, and 1e-10 is too small to have
    // any.
    const std::pair<double, int> cases[] = {{5, 0},     {0.25, 2},  {0.1, 1},   {1.0 / 3, 9},
                                            {1e-10, 0}, {-0.05, 2}, {1234.5, 1}};
    for (const auto& [value, places] : cases) EXPECT_EQ(PelyxSliderMath::decimalPlaces(value), places) << value;
}

TEST(PelyxStepperMathTests, StepsLandOnTheGridAndStayInTheBounds) {
    using Direction = PelyxStepperMath::Direction;
    struct Case {
        double value;
        Direction direction;
        double step;
        ui::ClosedRange bounds;
        double result;
    };
    // A value off the grid goes to the next grid point in its direction, so 7 gives 10 or 5; one
    // on the grid moves a whole step. From a lower bound of 1 with step 2 the grid is 1, 3, 5, so
    // 4 goes to 5 or 3. A tiny error counts as on the grid: 10.0000000001 goes down to 5, but
    // 10.000001 only to 10. Values outside are clamped before stepping, so -5 goes up to 5, not to
    // 0.
    const Case cases[] = {
        {7, Direction::increment, 5, {0, 100}, 10},
        {7, Direction::decrement, 5, {0, 100}, 5},
        {10, Direction::increment, 5, {0, 100}, 15},
        {10, Direction::decrement, 5, {0, 100}, 5},
        {10, Direction::increment, 5, {0, 12}, 12},
        {12, Direction::decrement, 5, {0, 12}, 10},
        {0.30000000000000004, Direction::increment, 0.1, {0, 1}, 0.4},
        {0.7, Direction::decrement, 0.1, {0, 1}, 0.6},
        {10.000001, Direction::decrement, 5, {0, 100}, 10},
        {10.0000000001, Direction::decrement, 5, {0, 100}, 5},
        {4, Direction::increment, 2, {1, 9}, 5},
        {4, Direction::decrement, 2, {1, 9}, 3},
        {-5, Direction::increment, 5, {0, 100}, 5},
        {-5, Direction::decrement, 5, {0, 100}, 0},
        {100, Direction::increment, 5, {0, 100}, 100},
        {150, Direction::increment, 0, {0, 100}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PelyxStepperMath::stepped(c.value, c.direction, c.step, c.bounds), c.result)
            << c.value << (c.direction == Direction::increment ? " up" : " down");
    }
    // This is 0.5 plus three steps of 0.1, again compared exactly.
    EXPECT_EQ(PelyxStepperMath::value(3, 0.5, 0.1), 0.8);
    EXPECT_FALSE(PelyxStepperMath::canDecrement(-5, {0, 100}));
    EXPECT_TRUE(PelyxStepperMath::canIncrement(-5, {0, 100}));
    EXPECT_FALSE(PelyxStepperMath::canIncrement(100, {0, 100}));
}
