/*
 * Renders a small counter in a test host, taps its buttons and reads back the feedback the host
 * recorded. The count lives in component state and is also the trigger passed to pelyxHaptic, so a
 * tap reaches the haptic only through a new render with a different count.
 */
#include "DODivadCore/PelyxHaptic.h"

#include <gtest/gtest.h>

#include "Platform/UI/Button.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

// A counter with buttons that change it or set it to its own value, and a haptic on it.
struct Counter : ui::Component<Counter> {
    PelyxHaptic haptic = PelyxHaptic::success;
    bool enabled = true;

    ui::View body(ui::Context& cx) const {
        auto count = cx.state<int>("count", 0);
        // "Same" writes back the count it has just read, which leaves the trigger equal.
        return ui::VStack({ui::Button("Bump", [count] { count.set(count.get() + 1); }),
                           ui::Button("Same", [count] { count.set(count.get()); })})
            .modifier(pelyxHaptic(haptic, enabled, count.get()));
    }
};

TEST(PelyxHaptic, PlaysOncePerChangeOfTheTrigger) {
    ui::TestHost host(Counter{.haptic = PelyxHaptic::warning}, {.size = {200, 100}});
    // Showing the first count is not a change, so nothing has played yet.
    EXPECT_TRUE(host.playedFeedback().empty());
    host.find(ui::byLabel("Bump")).tap();
    host.find(ui::byLabel("Same")).tap();
    host.find(ui::byLabel("Bump")).tap();
    // The count goes 0 to 1, 1 to 1, then 1 to 2: three taps, two plays.
    EXPECT_EQ(host.playedFeedback(), (std::vector{ui::SensoryFeedback::warning, ui::SensoryFeedback::warning}));
}

TEST(PelyxHaptic, NeverPlaysWhenDisabled) {
    ui::TestHost host(Counter{.enabled = false}, {.size = {200, 100}});
    host.find(ui::byLabel("Bump")).tap();
    host.find(ui::byLabel("Bump")).tap();
    EXPECT_TRUE(host.playedFeedback().empty());
}

TEST(PelyxHaptic, MapsToThePlatformFeedbackOfTheSameName) {
    EXPECT_EQ(feedback(PelyxHaptic::selection), ui::SensoryFeedback::selection);
    EXPECT_EQ(feedback(PelyxHaptic::impact), ui::SensoryFeedback::impact);
    EXPECT_EQ(feedback(PelyxHaptic::success), ui::SensoryFeedback::success);
    EXPECT_EQ(feedback(PelyxHaptic::warning), ui::SensoryFeedback::warning);
    EXPECT_EQ(feedback(PelyxHaptic::error), ui::SensoryFeedback::error);
    EXPECT_EQ(fromRawValue<PelyxHaptic>("impact"), PelyxHaptic::impact);
}

}  // namespace
