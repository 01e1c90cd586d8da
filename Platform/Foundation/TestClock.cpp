#include "Platform/Foundation/TestClock.h"

namespace fnd {

TestClock::TestClock(MainActor& actor)
    : actor_(actor), previous_(&actor.clock()), now_(ContinuousClock::shared().now()) {
    actor_.setClock(this);
}

TestClock::~TestClock() {
    actor_.discardPending();
    actor_.setClock(previous_ == &ContinuousClock::shared() ? nullptr : previous_);
}

void TestClock::advance(Duration duration) {
    Instant target = now_ + std::max(duration, Duration::zero());
    actor_.runUntilIdle();
    // After runUntilIdle no job waits, so the next deadline is the earliest timer.
    while (auto next = actor_.nextDeadline()) {
        if (*next > target) break;
        if (*next > now_) now_ = *next;
        actor_.runUntilIdle();
    }
    now_ = target;
    actor_.runUntilIdle();
}

}  // namespace fnd
