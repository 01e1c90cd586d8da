/*
 * Checks how panel size limits repair bad input, clamp a size and apply a resize drag.
 */
#include "DODivadComponents/PelyxPanelSizeLimits.h"

#include <limits>

#include <gtest/gtest.h>

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(PelyxPanelSizeLimitsTests, ConstructionRepairsUnusableNumbers) {
    // Negative and NaN entries become 0.
    PelyxPanelSizeLimits broken({-10, notANumber}, {100, -5});
    EXPECT_EQ(broken.minimum, (ui::Size{0, 0}));
    EXPECT_EQ(broken.maximum, (ui::Size{100, 0}));

    PelyxPanelSizeLimits inverted({300, 200}, {200, 100});
    // A maximum below the minimum is raised to it.
    EXPECT_EQ(inverted.maximum, (ui::Size{300, 200}));

    PelyxPanelSizeLimits unbounded({10, 10}, {infinity, 50});
    // An infinite maximum does not mean unlimited: the width falls back to the minimum of 10.
    EXPECT_EQ(unbounded.maximum, (ui::Size{10, 50}));
}

TEST(PelyxPanelSizeLimitsTests, ClampingKeepsEachDimensionInItsLimits) {
    // The standard limits run from 240 x 160 to 720 x 640. A NaN or infinite width goes to the
    // minimum, not the maximum.
    const auto& limits = PelyxPanelSizeLimits::standard;
    EXPECT_EQ(limits.clamped({notANumber, 1000}), (ui::Size{240, 640}));
    EXPECT_EQ(limits.clamped({500, 300}), (ui::Size{500, 300}));
    EXPECT_EQ(limits.clamped({100, 100}), (ui::Size{240, 160}));
    EXPECT_EQ(limits.clamped({infinity, -infinity}), (ui::Size{240, 160}));
}

TEST(PelyxPanelSizeLimitsTests, ResizingFollowsTheLayoutDirection) {
    const auto& limits = PelyxPanelSizeLimits::standard;
    EXPECT_EQ(limits.resized({300, 200}, {50, 20}, false), (ui::Size{350, 220}));
    // Right to left the horizontal drag is reversed, so -50 widens 300 to 350.
    EXPECT_EQ(limits.resized({300, 200}, {-50, 20}, true), (ui::Size{350, 220}));
    // The sum of 800 x 730 is cut to the maximum.
    EXPECT_EQ(limits.resized({700, 630}, {100, 100}, false), (ui::Size{720, 640}));
    EXPECT_EQ(limits.resized({300, 200}, {-500, -500}, false), (ui::Size{240, 160}));
}
