/*
 * Checks MainActor's job queue and timers, and the ThreadPool that delivers results to it. Posted
 * jobs and timers wait until the test drives the actor, either with the run functions or by moving
 * a TestClock, which makes timer tests independent of real time. Worker threads only post to the
 * actor; what they post runs on the driving thread, so such jobs can use plain variables without
 * locks. Jobs capture locals by reference, so none may run after those locals are gone.
 */
#include "Platform/Foundation/MainActor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"
#include "Platform/Foundation/ThreadPool.h"

namespace {

using namespace std::chrono_literals;
using fnd::MainActor;
using fnd::TestClock;

TEST(MainActorTests, RunsPostedJobsInOrderIncludingJobsTheyPost) {
    MainActor actor;
    std::vector<int> order;
    actor.post([&] {
        order.push_back(1);
        actor.post([&] { order.push_back(3); });
    });
    actor.post([&] { order.push_back(2); });
    // The job that adds 3 isn't posted until the first one runs: two are pending now, yet three
    // run in the end.
    EXPECT_EQ(actor.pendingCount(), 2u);
    EXPECT_EQ(actor.runUntilIdle(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(actor.nextDeadline(), std::nullopt);
}

TEST(MainActorTests, TimersRunInDeadlineOrderAndCanBeCancelled) {
    TestClock clock;
    MainActor& actor = clock.actor();
    std::vector<std::string> order;
    actor.postAfter(300ms, [&] { order.push_back("c"); });
    auto cancelled = actor.postAfter(100ms, [&] { order.push_back("never"); });
    actor.postAfter(100ms, [&] { order.push_back("a"); });
    actor.postAfter(200ms, [&] { order.push_back("b"); });
    actor.postAfter(200ms, [&] { order.push_back("b2"); });  // same deadline: posting order
    EXPECT_TRUE(cancelled.isPending());
    cancelled.cancel();
    EXPECT_FALSE(cancelled.isPending());
    EXPECT_EQ(actor.nextDeadline(), clock.now() + 100ms);
    // Reaches the deadlines at 100ms and 200ms but not the one at 300ms. The next advance lands
    // exactly on 300ms, and a timer is due at its deadline, not after it.
    clock.advance(250ms);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b2"}));
    clock.advance(50ms);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b2", "c"}));
    fnd::TimerHandle empty;
    // A handle that never belonged to a timer can be cancelled without effect.
    empty.cancel();
    EXPECT_FALSE(empty.isPending());
}

TEST(MainActorTests, TestClockRunsWorkATimerPostsBeforeTimeMovesOn) {
    TestClock clock;
    MainActor& actor = clock.actor();
    auto start = clock.now();
    std::vector<std::pair<std::string, fnd::Duration>> seen;
    // Notes the clock's time at the moment the job runs, so the list shows both order and time.
    auto note = [&](std::string name) { seen.emplace_back(std::move(name), clock.now() - start); };
    actor.postAfter(1s, [&] {
        note("timer");
        actor.post([&] { note("posted by timer"); });
        actor.postAfter(0s, [&] { note("zero delay"); });
        actor.postAfter(500ms, [&] { note("half a second later"); });
    });
    // The clock stops at each deadline on the way instead of jumping to 3s. The first job
    // therefore sees 1s, and the timer it sets for 500ms later still runs within this call, at
    // 1.5s.
    clock.advance(3s);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, fnd::Duration>>{
                        {"timer", 1s}, {"posted by timer", 1s}, {"zero delay", 1s}, {"half a second later", 1500ms}}));
    EXPECT_EQ(clock.now() - start, 3s);
}

TEST(MainActorTests, RepeatingTimersKeepTheirRhythmUntilCancelled) {
    TestClock clock;
    int ticks = 0;
    // The job refers to the handle that is only assigned once postEvery returns. That works
    // because nothing ticks before the clock is advanced.
    fnd::TimerHandle timer = clock.actor().postEvery(500ms, [&] {
        if (++ticks == 5) timer.cancel();
    });
    clock.advance(1s);
    EXPECT_EQ(ticks, 2);
    // The ticks at 1.5s, 2s and 2.5s bring the count to 5, where the job cancels its own timer;
    // without that there would be 22 after 11 seconds.
    clock.advance(10s);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(timer.isPending());
}

// Two hosts alive at once each hold a test clock; the actor reads the newer one, and advancing
// either runs the actor's timers.
TEST(MainActorTests, AdvancingAnOlderTestClockMovesTheActorsTime) {
    TestClock older;
    TestClock newer;
    int ticks = 0;
    fnd::TimerHandle timer = older.actor().postEvery(500ms, [&] { ++ticks; });
    const auto start = newer.now();
    older.advance(1s);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(newer.now() - start, 1s);
    newer.advance(1s);
    EXPECT_EQ(ticks, 4);
    // Ends the repetition while ticks, to which the job refers, still exists.
    timer.cancel();
}

TEST(MainActorTests, DriverSeesDeadlinesAndWakeUps) {
    MainActor actor;
    // Atomic, because a wake-up can result from a post on another thread.
    std::atomic<int> wakeUps{0};
    actor.setWakeUpHandler([&] { ++wakeUps; });
    EXPECT_EQ(actor.nextDeadline(), std::nullopt);
    actor.postAfter(1h, [] {});
    // The first timer sets a new earliest deadline, so a driver that is asleep has to be told.
    EXPECT_EQ(wakeUps, 1);
    actor.postAfter(2h, [] {});  // later than the earliest: no need to wake
    EXPECT_EQ(wakeUps, 1);
    std::thread([&] { actor.post([] {}); }).join();
    EXPECT_EQ(wakeUps, 2);
    auto before = actor.now();
    auto deadline = *actor.nextDeadline();  // a posted job is due at once
    EXPECT_GE(deadline, before);
    EXPECT_LE(deadline, actor.now());
    // Only the posted job is due; the timers at one and two hours stay.
    EXPECT_EQ(actor.runDue(), 1u);
    // This actor runs on real time, so slightly less than an hour is left; 59 minutes allows for
    // the time the test itself takes.
    EXPECT_GT(*actor.nextDeadline(), actor.now() + 59min);
    actor.discardPending();
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST(MainActorTests, RunUntilWaitsForWorkFromOtherThreads) {
    MainActor actor;
    int delivered = 0;
    std::thread worker([&] {
        std::this_thread::sleep_for(20ms);
        actor.post([&] { delivered = 42; });
    });
    // The 10s is only an upper limit: the wait ends once the condition holds. The job runs on this
    // thread inside runUntil, so delivered needs no lock.
    EXPECT_TRUE(actor.runUntil([&] { return delivered == 42; }, 10s));
    worker.join();
    EXPECT_FALSE(actor.runUntil([] { return false; }, 10ms));
    // A real timer also ends the wait.
    bool fired = false;
    actor.postAfter(10ms, [&] { fired = true; });
    EXPECT_TRUE(actor.runUntil([&] { return fired; }, 10s));
}

TEST(MainActorTests, IsMainThreadOnlyOnTheAdoptedThread) {
    MainActor actor;
    EXPECT_TRUE(actor.isMainThread());
    // Starts as true, so the check fails if the thread doesn't write its answer. The join makes
    // that write visible here.
    bool elsewhere = true;
    std::thread([&] { elsewhere = actor.isMainThread(); }).join();
    EXPECT_FALSE(elsewhere);
}

TEST(ThreadPoolTests, RunsWorkOffTheMainThreadAndDeliversResultsOnIt) {
    MainActor actor;
    fnd::ThreadPool pool(3);
    EXPECT_EQ(pool.threadCount(), 3u);
    auto mainThread = std::this_thread::get_id();
    std::vector<int> results;
    std::atomic<int> offMain{0};
    for (int i = 0; i < 20; ++i) {
        // The first function runs on a pool thread, and its result is passed to the second, which
        // is posted to the actor and runs on the main thread.
        pool.submit<int>(
            [i, mainThread, &offMain] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                return i * i;
            },
            [&results, mainThread](int square) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                results.push_back(square);
            },
            actor);
    }
    EXPECT_TRUE(actor.runUntil([&] { return results.size() == 20; }, 10s));
    EXPECT_EQ(offMain, 20);
    // Three threads finish in no fixed order, so the results are sorted first; the largest is 19 *
    // 19 = 361.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results.back(), 361);
}

TEST(ThreadPoolTests, DestroyingThePoolFinishesRunningWorkAndDropsTheRest) {
    std::atomic<int> ran{0};
    std::atomic<bool> started{false}, release{false};
    // Declared outside the block so that it can be joined after the pool is gone; destroying a
    // thread that is still joinable would end the program.
    std::thread releaser;
    {
        fnd::ThreadPool pool(1);
        pool.submit([&] {
            started = true;
            while (!release) std::this_thread::yield();
            ++ran;
        });
        while (!started) std::this_thread::yield();
        // These stay queued behind the busy worker. If even one ran, the count would pass 100.
        for (int i = 0; i < 10; ++i) pool.submit([&] { ran += 100; });
        // The pool's destructor blocks this thread until the running job ends, so another thread
        // has to release it. The pause lets destruction begin while the job is still running.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(20ms);
            release = true;
        });
    }
    releaser.join();
    EXPECT_EQ(ran, 1);
}

}  // namespace
