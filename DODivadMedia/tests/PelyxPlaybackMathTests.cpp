/*
 * Checks the time arithmetic and clock texts of a player, and the policy that turns an audio
 * interruption into pause, resume or nothing. A duration that is not finite and positive counts as
 * zero, and positions, progress and remaining time all follow from that one rule. Texts round
 * elapsed time down and remaining time up.
 */
#include "DODivadMedia/PelyxPlaybackMath.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadMedia/PelyxAudioInterruption.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// A fixed locale keeps the expected clock texts independent of the machine's settings.
const fnd::Locale english("en_US");

TEST(PelyxPlaybackMath, AnUnusableDurationCountsAsZeroEverywhere) {
    for (double duration : {nan, inf, -inf, 0.0, -0.0, -5.0}) {
        EXPECT_EQ(PelyxPlaybackMath::sanitizedDuration(duration), 0) << duration;
        EXPECT_EQ(PelyxPlaybackMath::clampedTime(30, duration), 0) << duration;
        EXPECT_EQ(PelyxPlaybackMath::progress(30, duration), 0) << duration;
        EXPECT_EQ(PelyxPlaybackMath::remainingTime(30, duration), 0) << duration;
        // The sign is U+2212, the true minus, and it stays even when nothing remains.
        EXPECT_EQ(PelyxPlaybackMath::remainingTimeText(30, duration, english), "\u22120:00") << duration;
    }
    // There is no minimum length: the smallest positive double is still a usable duration.
    EXPECT_GT(PelyxPlaybackMath::sanitizedDuration(std::numeric_limits<double>::denorm_min()), 0);
}

TEST(PelyxPlaybackMath, ClampsTimesAndSkipsWithinTheItem) {
    struct Case {
        double time;
        double expected;
    };
    // Infinite times go to the end their sign points at; NaN points nowhere and becomes 0.
    for (const Case& c : {Case{nan, 0}, Case{-3, 0}, Case{250, 100}, Case{inf, 100}, Case{-inf, 0}, Case{42.5, 42.5}})
        EXPECT_EQ(PelyxPlaybackMath::clampedTime(c.time, 100), c.expected) << c.time;

    EXPECT_EQ(PelyxPlaybackMath::skippedTime(95, 15, 100), 100);
    EXPECT_EQ(PelyxPlaybackMath::skippedTime(5, -15, 100), 0);
    // A delta that is not finite moves nothing, not even backwards for -inf. The starting time is
    // still limited, so 140 becomes 100.
    for (double delta : {inf, -inf, nan}) EXPECT_EQ(PelyxPlaybackMath::skippedTime(140, delta, 100), 100) << delta;
    EXPECT_DOUBLE_EQ(PelyxPlaybackMath::progress(25, 100), 0.25);
    EXPECT_DOUBLE_EQ(PelyxPlaybackMath::remainingTime(25, 100), 75);
}

TEST(PelyxPlaybackMath, WritesClockTextsElapsedRoundedDownAndRemainingRoundedUp) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are dropped, so 3599.99 stays at 59:59. From 3600 on an hour field appears and
    // minutes take two digits: 3725 is 1:02:05.
    for (const Case& c : {Case{0, "0:00"}, Case{65.9, "1:05"}, Case{3599.99, "59:59"}, Case{3600, "1:00:00"},
                          Case{3725, "1:02:05"}, Case{nan, "0:00"}, Case{inf, "0:00"}, Case{-12, "0:00"}})
        EXPECT_EQ(PelyxPlaybackMath::formattedTime(c.seconds, english), c.text) << c.seconds;

    // Rounding in opposite directions keeps the two texts adding up: 10.2 shows as 10, the
    // remaining 49.8 as 50, together 60.
    EXPECT_EQ(PelyxPlaybackMath::formattedTime(10.2, english), "0:10");
    EXPECT_EQ(PelyxPlaybackMath::remainingTimeText(10.2, 60, english), "\u22120:50");
    // With 0.01 s left the text still says one second; zero appears only at the end.
    EXPECT_EQ(PelyxPlaybackMath::remainingTimeText(59.99, 60, english), "\u22120:01");
    EXPECT_EQ(PelyxPlaybackMath::remainingTimeText(60, 60, english), "\u22120:00");
    // The position is limited to the duration before it is written, so 500 of 65 reads as the full
    // length.
    EXPECT_EQ(PelyxPlaybackMath::accessibilityValue(500, 65, english), "1:05 of 1:05");
}

TEST(PelyxAudioInterruptionPolicy, PausesOnEveryBeginningAndResumesOnlyWhenAllAgree) {
    using Policy = PelyxAudioInterruptionAction;
    const auto began = PelyxAudioInterruptionEvent::began();
    // A beginning pauses even with both flags false.
    EXPECT_EQ(PelyxAudioInterruptionPolicy::action(began, false, false), Policy::pause);
    // Resuming needs the event's own flag and both arguments. Each of the three cases after this
    // one withdraws a single condition and expects nothing to happen.
    EXPECT_EQ(PelyxAudioInterruptionPolicy::action(PelyxAudioInterruptionEvent::ended(true), true, true),
              Policy::resume);
    EXPECT_EQ(PelyxAudioInterruptionPolicy::action(PelyxAudioInterruptionEvent::ended(true), false, true),
              Policy::none);
    EXPECT_EQ(PelyxAudioInterruptionPolicy::action(PelyxAudioInterruptionEvent::ended(true), true, false),
              Policy::none);
    EXPECT_EQ(PelyxAudioInterruptionPolicy::action(PelyxAudioInterruptionEvent::ended(false), true, true),
              Policy::none);
    EXPECT_NE(PelyxAudioInterruptionEvent::ended(true), PelyxAudioInterruptionEvent::ended(false));
}

}  // namespace
