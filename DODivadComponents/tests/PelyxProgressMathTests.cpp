/*
 * Feeds the progress arithmetic with ordinary, boundary and unusable numbers and checks that
 * results stay in range. Fractions end up between 0 and 1, percentages between 0 and 100, and
 * steps and segments within their count. The number and text forms of a percentage have to agree,
 * so both are tried with halves, where rounding rules differ.
 */
#include "DODivadComponents/PelyxProgressMath.h"

#include <limits>

#include <gtest/gtest.h>

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(PelyxProgressMathTests, FractionIsAnEmptyProgressForUnusableInput) {
    struct Case {
        const char* name;
        double value;
        double total;
        double expected;
    };
    // A value above the total is cut to 1, as 150 of 100 shows, but an infinite value gives 0 and
    // not a full bar.
    const Case cases[] = {
        {"half", 50, 100, 0.5},
        {"zero total", 5, 0, 0},
        {"negative total", 5, -10, 0},
        {"infinite total", 5, infinity, 0},
        {"value not a number", notANumber, 100, 0},
        {"infinite value", infinity, 100, 0},
        {"above the total", 150, 100, 1},
        {"negative value", -20, 100, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(PelyxProgressMath::fraction(c.value, c.total), c.expected) << c.name;
}

TEST(PelyxProgressMathTests, PercentRoundsHalvesAwayFromZero) {
    struct Case {
        double fraction;
        int expected;
    };
    // 0.125 is 12.5 percent and becomes 13, where rounding halves to even would give 12. Fractions
    // outside 0 to 1 are clamped, and not-a-number counts as 0.
    const Case cases[] = {{0.125, 13}, {0.5, 50}, {0.995, 100}, {0.005, 1},
                          {0.004, 0},  {-1, 0},   {2, 100},     {notANumber, 0}};
    for (const Case& c : cases) EXPECT_EQ(PelyxProgressMath::percent(c.fraction), c.expected) << c.fraction;
}

TEST(PelyxProgressMathTests, PercentTextAgreesWithPercentInTheLocalesForm) {
    const fnd::Locale english("en_US");
    EXPECT_EQ(PelyxProgressMath::percentText(0.42, english), "42%");
    // The text must round as percent() does, so 12.5 reads 13% here too.
    EXPECT_EQ(PelyxProgressMath::percentText(0.125, english), "13%");
    EXPECT_EQ(PelyxProgressMath::percentText(0.005, english), "1%");
    EXPECT_EQ(PelyxProgressMath::percentText(7, english), "100%");
    const std::string french = PelyxProgressMath::percentText(0.42, fnd::Locale("fr_FR"));
    // Compares the digits alone, so the test does not depend on which space character the locale
    // puts before the sign.
    EXPECT_EQ(french.substr(0, 2), "42");
    EXPECT_NE(french, "42%");  // French puts a space before the sign
}

TEST(PelyxProgressMathTests, StepsAreClampedAndSegmentsRoundHalvesUp) {
    EXPECT_EQ(PelyxProgressMath::clampedStep(7, 4), 4);
    // A count of 0 is treated as 1: step -2 rises to 0, and step 1 in the next line is kept.
    EXPECT_EQ(PelyxProgressMath::clampedStep(-2, 0), 0);
    EXPECT_EQ(PelyxProgressMath::clampedStep(1, 0), 1);
    EXPECT_EQ(PelyxProgressMath::filledSegments(4, 0.5), 2);
    EXPECT_EQ(PelyxProgressMath::filledSegments(4, 0.375), 2);  // 1.5 segments
    EXPECT_EQ(PelyxProgressMath::filledSegments(4, 0.3), 1);
    // The count is raised to 1 here too, and 0.6 of one segment rounds to 1.
    EXPECT_EQ(PelyxProgressMath::filledSegments(0, 0.6), 1);
    EXPECT_EQ(PelyxProgressMath::filledSegments(3, 5), 3);
    EXPECT_EQ(PelyxProgressMath::filledSegments(3, notANumber), 0);
}
