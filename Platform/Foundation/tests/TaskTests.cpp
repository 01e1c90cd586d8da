/*
 * Checks coroutine tasks: when they start, how they sleep, and how cancellation, ownership and
 * replacement end them. Most tests create a TestClock first, start tasks that sleep, and advance
 * the clock by hand, so nothing waits in real time and the exact millisecond of a wake-up can be
 * checked. The tasks are never handed the clock; their sleeps follow it while it exists. The last
 * test uses a real thread pool and runs the main actor until the work is done.
 */
#include "Platform/Foundation/Task.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"
#include "Platform/Foundation/ThreadPool.h"

namespace {

using namespace std::chrono_literals;
using fnd::Task;
using fnd::TestClock;

// Removes a toast after four seconds unless the wait is cancelled.
class ToastCentre {
public:
    // The list takes a copy before the string is moved into the task. Tying the task to lifetime_
    // is what keeps it from resuming once this object is gone.
    void show(std::string toast) {
        toasts_.push_back(toast);
        expiry_ = expire(std::move(toast)).ownedBy(lifetime_);
    }
    void dismissAllTimers() { expiry_.cancel(); }
    const std::vector<std::string>& toasts() const { return toasts_; }
    Task expiry() const { return expiry_; }

private:
    // The toast is taken by value so that it lives in the coroutine frame; a reference could
    // dangle, because show returns long before the sleep ends. After the sleep the body uses this
    // object again.
    Task expire(std::string toast) {
        co_await fnd::sleep(4s);
        std::erase(toasts_, toast);
    }
    fnd::Lifetime lifetime_;
    std::vector<std::string> toasts_;
    Task expiry_;
};

TEST(TaskTests, StartsOnTheNextTurnAndSleepsOnTheActorsClock) {
    TestClock clock;
    std::vector<std::string> steps;
    // The closure needs a name that outlives the task: captures of a coroutine lambda stay in the
    // closure and are not copied into the frame.
    auto body = [&]() -> Task {
        steps.push_back("started");
        co_await fnd::sleep(0.3);
        steps.push_back("woke");
    };
    Task task = body();
    EXPECT_TRUE(steps.empty());  // not inside the call that created it
    clock.runUntilIdle();
    EXPECT_EQ(steps, std::vector<std::string>{"started"});
    // One millisecond short of the 0.3 seconds, counted from the turn in which the task started.
    // The next advance reaches the deadline exactly.
    clock.advance(299ms);
    EXPECT_EQ(steps.size(), 1u);
    clock.advance(1ms);
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "woke"}));
    EXPECT_TRUE(task.isFinished());
    EXPECT_FALSE(task.isCancelled());
}

TEST(TaskTests, AToastGoesAfterFourSecondsUnlessItsTimerIsCancelled) {
    TestClock clock;
    ToastCentre expiring, cancelled;
    expiring.show("Saved");
    cancelled.show("Kept");
    // Advancing also starts the tasks, so no separate turn is needed. The remaining 100 ms
    // complete the four seconds.
    clock.advance(3900ms);
    EXPECT_EQ(expiring.toasts().size(), 1u);
    cancelled.dismissAllTimers();
    clock.advance(100ms);
    EXPECT_TRUE(expiring.toasts().empty());
    // Cancelling during the sleep ends the task there: it counts as finished although the line
    // after the sleep did not run.
    EXPECT_TRUE(cancelled.expiry().isFinished());
    EXPECT_TRUE(cancelled.expiry().isCancelled());
    clock.advance(10s);
    EXPECT_EQ(cancelled.toasts(), std::vector<std::string>{"Kept"});  // the cancelled task removed nothing
}

TEST(TaskTests, ATaskNeverResumesAfterItsOwnerIsGone) {
    TestClock clock;
    Task orphan;
    {
        ToastCentre centre;
        centre.show("Gone");
        orphan = centre.expiry();
        // Gets the task started and suspended in its sleep before the owner goes.
        clock.advance(1s);
    }
    // Resuming would touch the destroyed centre; the task is destroyed instead.
    clock.advance(5s);
    EXPECT_TRUE(orphan.isFinished());
}

TEST(TaskTests, ScopedTasksCancelWhenReplacedOrDestroyed) {
    TestClock clock;
    std::vector<std::string> searches;
    auto debounce = [&](std::string text) -> Task {
        co_await fnd::sleep(300ms);
        searches.push_back(text);
    };
    fnd::ScopedTask pending;
    // Each assignment cancels the task held before. "p" would wake at 300 ms but is replaced at
    // 100, "pe" would wake at 400 but is replaced at 200, and "pel" wakes at 500, where the last
    // advance ends.
    pending = debounce("p");
    clock.advance(100ms);
    pending = debounce("pe");
    clock.advance(100ms);
    pending = debounce("pel");
    clock.advance(300ms);
    EXPECT_EQ(searches, std::vector<std::string>{"pel"});
    { fnd::ScopedTask scoped = debounce("never"); }
    clock.advance(1s);
    EXPECT_EQ(searches, std::vector<std::string>{"pel"});
}

TEST(TaskTests, TrySleepReportsCancellationAndLetsTheTaskGoOn) {
    TestClock clock;
    int ticks = 0;
    std::string ending;
    auto ticker = [&]() -> Task {
        for (;;) {
            // Unlike sleep, a cancelled trySleep returns false and lets the body continue, so the
            // loop must test the result or it would never end.
            bool slept = co_await fnd::trySleep(500ms);
            if (!slept) break;
            ++ticks;
        }
        bool cancelled = co_await fnd::isCancelled();
        ending = cancelled ? "cleaned up after cancellation" : "ended";
    };
    Task task = ticker();
    // Ticks fall at 500, 1000, 1500 and 2000 ms, which makes four; the fifth sleep is still
    // pending when the task is cancelled.
    clock.advance(2200ms);
    EXPECT_EQ(ticks, 4);
    task.cancel();
    clock.runUntilIdle();
    EXPECT_EQ(ending, "cleaned up after cancellation");
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(ticks, 4);
}

TEST(TaskTests, ATaskCancelledBeforeItStartsEndsAtItsFirstSleep) {
    TestClock clock;
    std::vector<std::string> steps;
    auto body = [&]() -> Task {
        // Cancelling before the first turn does not keep the body from starting. This wait returns
        // false at once, the yield still passes, and the plain sleep is where the task ends.
        bool first = co_await fnd::trySleep(1s);
        steps.push_back(first ? "slept" : "not slept");
        co_await fnd::yield();
        steps.push_back("yielded");
        co_await fnd::sleep(1s);
        steps.push_back("never");
    };
    Task task = body();
    task.cancel();
    clock.runUntilIdle();
    EXPECT_EQ(steps, (std::vector<std::string>{"not slept", "yielded"}));
    EXPECT_TRUE(task.isFinished());
}

TEST(TaskTests, DiscardedWorkDestroysSuspendedFrames) {
    auto destroyed = std::make_shared<int>(0);
    {
        TestClock clock;
        // The pointer is a by-value parameter and not a capture, so its copy lives in the frame
        // and the use count shows whether the frame exists.
        auto body = [](std::shared_ptr<int> witness) -> Task {
            co_await fnd::sleep(1h);
            ++*witness;
        };
        // The returned handle is dropped, yet the work goes on: the count below still includes the
        // frame.
        body(destroyed);
        clock.runUntilIdle();
        EXPECT_EQ(destroyed.use_count(), 2);  // held by the suspended frame
    }
    // The test clock discarded the pending timer, and with it the frame and its arguments.
    EXPECT_EQ(destroyed.use_count(), 1);
    EXPECT_EQ(*destroyed, 0);
}

TEST(TaskTests, BackgroundWorkResumesOnTheMainThread) {
    fnd::ThreadPool pool(2);
    auto mainThread = std::this_thread::get_id();
    std::string result;
    bool resumedOnMain = false;
    // The closure runs on a pool thread, but the assignment and the line after it run once the
    // task has resumed on the main thread.
    auto load = [&]() -> Task {
        result = co_await fnd::background(
            pool, [mainThread] { return std::string(std::this_thread::get_id() == mainThread ? "main" : "pool"); });
        resumedOnMain = std::this_thread::get_id() == mainThread;
    };
    Task task = load();
    // Real threads are involved, so the limit of ten seconds is real time that keeps a lost
    // resumption from hanging the test.
    EXPECT_TRUE(fnd::MainActor::shared().runUntil([&] { return task.isFinished(); }, 10s));
    EXPECT_EQ(result, "pool");
    EXPECT_TRUE(resumedOnMain);
}

}  // namespace
