/*
 * Queues jobs from any thread and runs them, together with timers, on whichever thread drives the
 * loop. Jobs wait in a deque and timers in a map sorted by deadline, both under mutex_; the driver
 * calls runDue(), runUntilIdle() or runUntil() to work them off. Jobs are run and destroyed
 * outside the lock, because either may call back into the actor, whose mutex is not recursive. A
 * TimerHandle shares a State with its timer, through which cancel() and isPending() see where the
 * timer stands.
 */
#include "Platform/Foundation/MainActor.h"

#include <algorithm>
#include <vector>

namespace fnd {

// Guarded by the owning actor's mutex. The shared actor is never destroyed, so handles stay
// safe to use for the life of the process.
struct TimerHandle::State {
    MainActor* actor = nullptr;
    MainActor::TimerKey key{};
    // Together with isInMap this tells a timer's stage: both are true while it waits, only
    // isPending while a repeating timer's job runs, and both are false once it is finished or
    // cancelled.
    bool isPending = true;
    bool isInMap = true;
};

void TimerHandle::cancel() const {
    if (state_ && state_->actor) state_->actor->cancelTimer(*state_);
}

bool TimerHandle::isPending() const {
    if (!state_ || !state_->actor) return false;
    std::lock_guard lock(state_->actor->mutex_);
    return state_->isPending;
}

MainActor::MainActor() : mainThread_(std::this_thread::get_id()) {}

MainActor::~MainActor() { discardPending(); }

MainActor& MainActor::shared() {
    // Never destroyed: timer handles and tasks may outlive static destruction order.
    static MainActor* actor = new MainActor();
    return *actor;
}

void MainActor::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake();
}

TimerHandle MainActor::postAfter(Duration delay, Job job) { return addTimer(delay, std::move(job), Duration::zero()); }

TimerHandle MainActor::postEvery(Duration interval, Job job) {
    // An interval of zero means "run once" to runDue(), so the period is at least 1 ms; the first
    // run still uses the interval as given.
    return addTimer(interval, std::move(job), std::max<Duration>(interval, std::chrono::milliseconds(1)));
}

TimerHandle MainActor::addTimer(Duration delay, Job job, Duration interval) {
    auto state = std::make_shared<TimerHandle::State>();
    state->actor = this;
    bool isEarliest;
    {
        std::lock_guard lock(mutex_);
        Instant deadline = clock().now() + std::max(delay, Duration::zero());
        // The sequence number makes each key unique; without it emplace() would drop a second
        // timer with the same deadline.
        state->key = {deadline, sequence_++};
        timers_.emplace(state->key, Timer{state, std::move(job), interval});
        isEarliest = timers_.begin()->first == state->key;
    }
    if (isEarliest) wake();
    return TimerHandle(state);
}

void MainActor::cancelTimer(TimerHandle::State& state) {
    std::optional<Timer> removed;  // destroyed after the lock is released: its job may post
    {
        std::lock_guard lock(mutex_);
        if (!state.isPending) return;
        state.isPending = false;
        // False here for a repeating timer whose job is running: clearing isPending is then
        // enough, as runDue() will not put it back.
        if (state.isInMap) {
            auto it = timers_.find(state.key);
            if (it != timers_.end()) {
                removed = std::move(it->second);
                timers_.erase(it);
            }
            state.isInMap = false;
        }
    }
}

bool MainActor::isMainThread() const {
    std::lock_guard lock(mutex_);
    return std::this_thread::get_id() == mainThread_;
}

void MainActor::adoptCurrentThread() {
    std::lock_guard lock(mutex_);
    mainThread_ = std::this_thread::get_id();
}

Clock& MainActor::clock() const { return clock_ ? *clock_ : static_cast<Clock&>(ContinuousClock::shared()); }

Instant MainActor::now() const { return clock().now(); }

Date MainActor::date() const { return clock().date(); }

void MainActor::setClock(Clock* clock) {
    std::lock_guard lock(mutex_);
    clock_ = clock;
}

std::optional<MainActor::Timer> MainActor::popDueTimer(Instant now) {
    std::lock_guard lock(mutex_);
    if (timers_.empty() || timers_.begin()->first.first > now) return std::nullopt;
    auto node = timers_.extract(timers_.begin());
    Timer timer = std::move(node.mapped());
    timer.state->isInMap = false;
    // A one-shot timer stops being pending before its job runs, so the job sees its own handle as
    // finished.
    if (timer.interval == Duration::zero()) timer.state->isPending = false;
    return timer;
}

std::size_t MainActor::runPostedJobs() {
    std::deque<Job> ready;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole queue at once: jobs posted by these jobs land in the emptied jobs_ and
        // wait for the next call.
        ready.swap(jobs_);
    }
    for (auto& job : ready) job();
    return ready.size();
}

std::size_t MainActor::runDue() {
    std::size_t count = runPostedJobs();
    // Fixed for the whole pass, so a repeating timer, next due at least 1 ms after its run, cannot
    // keep the loop here.
    Instant now = clock().now();
    // One timer at a time, each followed by the jobs it posted, so work a timer starts runs
    // before later timers.
    while (auto timer = popDueTimer(now)) {
        timer->job();
        ++count;
        if (timer->interval > Duration::zero()) {
            std::lock_guard lock(mutex_);
            if (timer->state->isPending) {
                // Counts from the end of the job, not from the missed deadline: after a 25 ms job,
                // a 10 ms timer is due 10 ms later, with no catching up.
                timer->state->key = {clock().now() + timer->interval, sequence_++};
                timer->state->isInMap = true;
                timers_.emplace(timer->state->key, std::move(*timer));
            }
        }
        count += runPostedJobs();
    }
    return count;
}

std::size_t MainActor::runUntilIdle() {
    std::size_t total = 0;
    for (std::size_t ran = runDue(); ran > 0; ran = runDue()) total += ran;
    return total;
}

std::optional<Instant> MainActor::nextDeadline() const {
    std::lock_guard lock(mutex_);
    if (!jobs_.empty()) return clock().now();
    if (!timers_.empty()) return timers_.begin()->first.first;
    return std::nullopt;
}

void MainActor::setWakeUpHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    wakeUpHandler_ = std::move(handler);
}

void MainActor::wake() {
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex_);
        // Copied so that it can be called without the lock, which a call such as nextDeadline()
        // from the handler would take again.
        handler = wakeUpHandler_;
    }
    posted_.notify_all();
    if (handler) handler();
}

bool MainActor::runUntil(const std::function<bool()>& isDone, Duration timeout) {
    auto giveUp = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        runDue();
        if (isDone()) return true;
        std::unique_lock lock(mutex_);
        // Another thread may have posted since runDue() returned; checking under the lock keeps
        // that job from waiting.
        if (!jobs_.empty()) continue;
        auto wakeAt = giveUp;
        // Timers can be waited for in real time only on the continuous clock.
        if (!clock_ && !timers_.empty()) wakeAt = std::min(wakeAt, timers_.begin()->first.first);
        if (std::chrono::steady_clock::now() >= giveUp) return isDone();
        posted_.wait_until(lock, wakeAt, [&] { return !jobs_.empty(); });
    }
}

void MainActor::discardPending() {
    // Destroying a job can release a task whose clean-up posts again: drop until quiet. The
    // jobs are destroyed outside the lock for that reason.
    for (;;) {
        std::deque<Job> jobs;
        std::map<TimerKey, Timer> timers;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty() && timers_.empty()) return;
            jobs.swap(jobs_);
            timers.swap(timers_);
            for (auto& entry : timers) {
                // Handles kept by callers then report not pending, and a later cancel() returns at
                // once.
                entry.second.state->isPending = false;
                entry.second.state->isInMap = false;
            }
        }
    }
}

std::size_t MainActor::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + timers_.size();
}

}  // namespace fnd
