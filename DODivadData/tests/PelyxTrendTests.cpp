/*
 * Checks how a change and a tolerance become a trend, and how trends are named.
 */
#include "DODivadData/PelyxTrend.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"

TEST(PelyxTrendTests, AChangeCountsOnlyAboveTheTolerance) {
    struct Case {
        double change, tolerance;
        PelyxTrend trend;
    };
    // A change equal to the tolerance is flat. So is one that isn't finite, or any change of 5
    // against a NAN tolerance, while a negative tolerance still lets -1 count as down.
    const Case cases[] = {
        {0.01, 0.01, PelyxTrend::flat},  {0.0101, 0.01, PelyxTrend::up}, {-0.0101, 0.01, PelyxTrend::down},
        {0.0000001, 0, PelyxTrend::up},  {-0.0, 0, PelyxTrend::flat},    {-1, -5, PelyxTrend::down},
        {INFINITY, 0, PelyxTrend::flat}, {NAN, 0, PelyxTrend::flat},     {5, NAN, PelyxTrend::flat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PelyxTrends::of(c.change, c.tolerance), c.trend) << c.change << " / " << c.tolerance;
    EXPECT_EQ(fromRawValue<PelyxTrend>("Up"), std::nullopt);
    EXPECT_EQ(PelyxTrends::symbolName(PelyxTrend::down), "arrow.down.right");
    EXPECT_EQ(PelyxTrends::localizedName(PelyxTrend::up, "fr"), "En hausse");
}
