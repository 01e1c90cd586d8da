#pragma once

// fnd::MainActor: the run loop of the main thread.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Foundation/Clock.h"

namespace fnd {

class MainActor;

// A timer posted on the main actor; cancel() stops it from running (again). Copies refer to
// the same timer; an empty handle does nothing. Dropping a handle does not cancel the timer.
class TimerHandle {
public:
    TimerHandle() = default;
    // Any thread. A timer cancelled before it is due never runs; a repeating one stops.
    void cancel() const;
    // True while the timer waits to run (or to repeat).
    bool isPending() const;

    struct State;

private:
    friend class MainActor;
    explicit TimerHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The run loop of the main thread: jobs posted from any thread run on the main thread, one at
// a time, in posting order; timers run when their clock says they are due, earliest first
// (equal deadlines in posting order). All views, models and tasks live here.
//
// Nothing runs by itself: a driver runs the loop. The Qt host installs a wake-up handler and
// calls runDue() from its event loop whenever it is woken or nextDeadline() passes; tests run
// it with a TestClock (advance(), runUntilIdle()), or wait for background work with
// runUntil(). Jobs run on the thread that drives the loop; that thread is the main thread
// (the thread that first used shared(), or the last to call adoptCurrentThread()).
class MainActor {
public:
    using Job = std::function<void()>;

    MainActor();
    ~MainActor();
    MainActor(const MainActor&) = delete;
    MainActor& operator=(const MainActor&) = delete;

    // The process's main actor.
    static MainActor& shared();

    // Any thread. Runs `job` on the main thread after the jobs posted before it.
    void post(Job job);
    // Any thread. Runs `job` once `delay` has passed on the actor's clock.
    TimerHandle postAfter(Duration delay, Job job);
    // Any thread. Runs `job` every `interval` (at least 1 ms) until cancelled; a late run does
    // not bunch up: the next is due one interval after the one that ran.
    TimerHandle postEvery(Duration interval, Job job);

    bool isMainThread() const;
    void adoptCurrentThread();

    // The clock timers are measured with: the continuous clock unless a test clock is set.
    Instant now() const;
    // The clock's wall-clock date at now().
    Date date() const;
    Clock& clock() const;
    // Main thread. `clock` must outlive its use; nullptr restores the continuous clock.
    void setClock(Clock* clock);

    // --- Driving (main thread) ---------------------------------------------------------
    // Runs the jobs posted so far and then the timers due now, in order; returns how many ran.
    std::size_t runDue();
    // Repeats runDue() until nothing more is due now (jobs that post jobs run too).
    std::size_t runUntilIdle();
    // The instant the loop next has work: now when jobs wait, else the earliest timer.
    std::optional<Instant> nextDeadline() const;
    // Called from any thread whenever work is posted or an earlier timer appears, so an event
    // loop can wake up and call runDue(). Must be quick and must not run the loop itself.
    void setWakeUpHandler(std::function<void()> handler);
    // Runs the loop, really waiting for jobs and timers, until `isDone` returns true (checked
    // after each job) or `timeout` passes on the continuous clock; true when done.
    bool runUntil(const std::function<bool()>& isDone, Duration timeout);
    // Drops every posted job and timer without running them (end of a test).
    void discardPending();
    // Number of posted jobs and pending timers.
    std::size_t pendingCount() const;

private:
    friend class TimerHandle;
    struct Timer {
        std::shared_ptr<TimerHandle::State> state;
        Job job;
        Duration interval{0};  // zero: runs once
    };
    using TimerKey = std::pair<Instant, std::uint64_t>;

    TimerHandle addTimer(Duration delay, Job job, Duration interval);
    void cancelTimer(TimerHandle::State& state);
    std::optional<Timer> popDueTimer(Instant now);
    std::size_t runPostedJobs();
    void wake();

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Job> jobs_;
    std::map<TimerKey, Timer> timers_;
    std::uint64_t sequence_ = 0;
    std::function<void()> wakeUpHandler_;
    Clock* clock_ = nullptr;
    std::thread::id mainThread_;
};

}  // namespace fnd
