#include "Platform/Foundation/TestClock.h"

#include <algorithm>
#include <vector>

namespace fnd {
namespace {

// The test clocks alive, oldest first (main thread only).
std::vector<TestClock*>& liveClocks() {
    static std::vector<TestClock*> clocks;
    return clocks;
}

}  // namespace

TestClock::TestClock(MainActor& actor)
    : actor_(actor), previous_(&actor.clock()), now_(ContinuousClock::shared().now()) {
    actor_.setClock(this);
    liveClocks().push_back(this);
}

TestClock::~TestClock() {
    auto& clocks = liveClocks();
    clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
    if (&actor_.clock() != this) {
        // A newer clock took over while this one lived (a test replacing its host with the next
        // one): the pending work is the newer test's, and the newer clock restores what this one
        // replaced when it goes.
        for (TestClock* clock : clocks)
            if (clock->previous_ == this) clock->previous_ = previous_;
        return;
    }
    actor_.discardPending();
    actor_.setClock(previous_ == &ContinuousClock::shared() ? nullptr : previous_);
}

void TestClock::advance(Duration duration) {
    if (&actor_.clock() != this) {
        // The actor reads only the newest clock: an older one still alive (a test holding two
        // hosts) moves that one, or the actor's timers would never fall due.
        for (TestClock* clock : liveClocks())
            if (clock != this && &actor_.clock() == clock) {
                now_ += std::max(duration, Duration::zero());
                clock->advance(duration);
                return;
            }
    }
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
