/*
 * Control heights, paddings and icon sizes are checked against one table, with iOS and iPadOS held
 * to the touch columns and macOS to the desktop ones.
 */
#include "DODivadTokens/PelyxControlMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(PelyxControlMetrics, TouchPlatformsShareOneColumnAndMacOSHasItsOwn) {
    struct Row {
        PelyxControlSize size;
        double touchHeight, desktopHeight, touchPadding, desktopPadding, touchIcon, desktopIcon;
    };
    // The numbers pair up as touch then desktop: a small control is 34 high on touch and 24 on
    // macOS, padded by 12 and 8, with icons of 15 and 12.
    const Row rows[] = {
        {PelyxControlSize::small, 34, 24, 12, 8, 15, 12},
        {PelyxControlSize::regular, 44, 30, 16, 12, 18, 14},
        {PelyxControlSize::large, 54, 38, 22, 16, 22, 17},
    };
    const PelyxControlMetrics desktop(PelyxPlatform::macOS);
    for (const auto platform : {PelyxPlatform::iOS, PelyxPlatform::iPadOS}) {
        const PelyxControlMetrics touch(platform);
        // The hit target takes no control size, so it is checked once per platform, outside the
        // row loop.
        EXPECT_EQ(touch.minimumHitTarget(), 44);
        for (const auto& row : rows) {
            EXPECT_EQ(touch.controlHeight(row.size), row.touchHeight);
            EXPECT_EQ(touch.padding(row.size), row.touchPadding);
            EXPECT_EQ(touch.iconSize(row.size), row.touchIcon);
        }
    }
    EXPECT_EQ(desktop.minimumHitTarget(), 24);
    for (const auto& row : rows) {
        EXPECT_EQ(desktop.controlHeight(row.size), row.desktopHeight);
        EXPECT_EQ(desktop.padding(row.size), row.desktopPadding);
        EXPECT_EQ(desktop.iconSize(row.size), row.desktopIcon);
    }
    EXPECT_EQ(PelyxControlMetrics(PelyxPlatform::iOS), PelyxControlMetrics(PelyxPlatform::iOS));
    EXPECT_NE(PelyxControlMetrics(PelyxPlatform::iOS), desktop);
}

}  // namespace
