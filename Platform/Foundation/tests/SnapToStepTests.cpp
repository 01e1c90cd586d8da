/*
 * Checks snapping a value to a grid that starts at the lower bound of a range, and counting the
 * decimal places such a grid needs. A table drives the first test: places are worked out from step
 * and lower bound unless a row gives them, and results are compared exactly, so leftover
 * floating-point noise fails a row.
 */
#include "Platform/Foundation/SnapToStep.h"

#include <limits>
#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(SnapToStepTests, LandsOnTheGridCountedFromTheLowerBound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Stands for "work the places out", which is possible because a real count is never negative.
    constexpr int asTheGrid = -1;  // the grid's own decimal places
    // Steps are counted from the lower bound: 1.74 from 0.5 in steps of 0.5 is 2.48, which gives 2
    // steps and 1.5, while 1.75 is exactly 2.5, which gives 3 steps and 2.0. At the top, 10 in
    // steps of 4 is 2.5, so 3 steps reach 12 and the bound 10 wins, but 9.9 is 2.475 and lands on
    // 8.
    const struct Case {
        const char* what;
        double value, lower, upper, step;
        int places;
        double snapped;
    } cases[] = {
        {"halves away from zero", 0.375, 0, 1, 0.25, asTheGrid, 0.5},
        {"the grid's places drop the product's noise", 0.71, 0, 1, 0.1, asTheGrid, 0.7},
        {"six places drop it too", 0.30000000000000004, 0, 1, 0.1, 6, 0.3},
        {"a grid anchored at 0.5, below the half", 1.74, 0.5, 2.5, 0.5, asTheGrid, 1.5},
        {"a grid anchored at 0.5, at the half", 1.75, 0.5, 2.5, 0.5, asTheGrid, 2.0},
        {"the half is counted from the lower bound, not from zero", -0.25, -1, 1, 0.5, asTheGrid, 0},
        {"a negative lower bound", -7.3, -10, 10, 2.5, asTheGrid, -7.5},
        {"an upper bound off the grid, nearer the point below", 10, 0, 10, 3, asTheGrid, 9},
        {"just below it", 9.9, 0, 10, 3, asTheGrid, 9},
        {"a nearest point past the upper bound gives the bound", 10, 0, 10, 4, asTheGrid, 10},
        {"below the half way to that point, the point below", 9.9, 0, 10, 4, asTheGrid, 8},
        {"the grid of 1...10 step 4 misses 10", 10, 1, 10, 4, 6, 9},
        {"a value past the range is kept within it first", 25, 0, 10, 4, asTheGrid, 10},
        {"a value below the range", -3, 0, 1, 0.5, asTheGrid, 0},
        {"a step wider than the range", 5, 0, 1, 4, asTheGrid, 0},
        {"a range of one value", 7, 3, 3, 1, asTheGrid, 3},
        {"a step of 0 only clamps", 7, 0, 5, 0, asTheGrid, 5},
        {"a negative step only clamps", 3.14159, 0, 10, -1, asTheGrid, 3.14159},
        {"a step that is not a number only clamps", 7.3, 0, 10, nan, asTheGrid, 7.3},
    };
    for (const Case& c : cases) {
        const int places = c.places == asTheGrid ? fnd::gridPlaces(c.step, c.lower) : c.places;
        EXPECT_EQ(fnd::snappedToStep(c.value, c.lower, c.upper, c.step, places), c.snapped) << c.what;
    }
}

TEST(SnapToStepTests, CountsSignificantDecimalPlaces) {
    // Places stop at nine, so a third counts as 9 and 1e-10, which shows nothing within nine
    // places, counts as 0. The sign and the digits before the point have no effect.
    const std::pair<double, int> cases[] = {{5, 0},     {0.25, 2},  {0.1, 1},   {1.0 / 3, 9},
                                            {1e-10, 0}, {-0.05, 2}, {1234.5, 1}};
    for (const auto& [value, places] : cases) EXPECT_EQ(fnd::decimalPlaces(value), places) << value;
    // The finer of the two numbers decides, whether that is the step or the lower bound.
    EXPECT_EQ(fnd::gridPlaces(0.25, 0.5), 2) << "the step's places";
    EXPECT_EQ(fnd::gridPlaces(1, 0.125), 3) << "the lower bound's places";
}

}  // namespace
