/*
 * Checks how fixed and adaptive grid layouts turn into grid items and column counts, above all for
 * sizes and counts at or past their limits.
 */
#include "DODivadData/PelyxGridLayout.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(PelyxGridLayoutTests, ItemsAndTrackCounts) {
    EXPECT_EQ(PelyxGridLayout::fixed(0).gridItems(8).size(), 1u);
    const auto three = PelyxGridLayout::fixed(3).gridItems(8);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].minimum, 10);
    const auto tiny = PelyxGridLayout::adaptive(0.5).gridItems(8).front();
    EXPECT_EQ(tiny.minimum, 1);
    EXPECT_EQ(tiny.maximum, ui::infinity);
    EXPECT_EQ(PelyxGridLayout::adaptive(100, 50).gridItems(8).front().maximum, 100);
    // Two columns need 2 * 140 + 12 = 292 and three need 444, so a width of 400 holds two.
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(400, 12), 2);
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(100, 12), 1);
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(INFINITY, 12), 1);
    EXPECT_EQ(PelyxGridLayout::fixed(-2).columnCount(400, 12), 1);
    EXPECT_EQ(PelyxGridLayout::adaptive(1).columnCount(1e300, 0), std::numeric_limits<int>::max());
}
