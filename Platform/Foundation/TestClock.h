#pragma once

// fnd::TestClock: virtual time for tests of timers and tasks.

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainActor.h"

namespace fnd {

// A clock that moves only when told. While it exists it is the main actor's clock, so timers,
// sleeps and debounces run under the test's control, without real waiting:
//
//   fnd::TestClock clock;
//   center.show(toast);               // starts a task that sleeps 4 s
//   clock.advance(3s);  EXPECT_EQ(center.toasts().size(), 1u);
//   clock.advance(1s);  EXPECT_TRUE(center.toasts().empty());
//
// advance(d) first runs the jobs already posted, then every timer that falls due within d in
// deadline order, moving now() to each deadline before running it; jobs a timer posts (and
// timers due at the same instant) run before time moves on. Then now() is the start plus d.
// The clock starts at the real continuous time of its creation; its date starts at the reference
// date (2001-01-01 00:00:00 UTC) and moves with it, so cycles that follow the date start a
// test at their beginning. Destroying it restores the
// previous clock and discards work still pending on the actor (it belongs to the test); a clock
// destroyed after a newer one took over leaves the newer one in place with its work. While a
// newer clock is the actor's, advancing an older one advances the newer one too.
// Main thread only.
class TestClock final : public Clock {
public:
    explicit TestClock(MainActor& actor = MainActor::shared());
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    Instant now() const override { return now_; }
    Date date() const override { return Date::fromTimeIntervalSinceReferenceDate(toSeconds(now_ - start_)); }
    void advance(Duration duration);
    template <class Rep, class Period>
    void advance(std::chrono::duration<Rep, Period> duration) {
        advance(std::chrono::duration_cast<Duration>(duration));
    }
    void advance(double seconds) { advance(fnd::seconds(seconds)); }
    // Runs what is due now without moving time.
    void runUntilIdle() { actor_.runUntilIdle(); }
    MainActor& actor() const noexcept { return actor_; }

private:
    MainActor& actor_;
    Clock* previous_;
    Instant now_;
    Instant start_ = now_;
};

}  // namespace fnd
