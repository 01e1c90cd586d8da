/*
 * Runs a coroutine in stretches on the main actor. Each suspension that has to be woken takes a
 * new ticket, and whatever wakes the task (a posted job, a timer, finished pool work or a
 * cancellation) brings that ticket to resumeIfWaiting(). That function drops an outdated ticket,
 * destroys the frame when the owner has gone or a cancelled wait asks for it, and otherwise
 * resumes the body. The task state has no lock, so it must be read and changed on the main thread.
 */
#include "Platform/Foundation/Task.h"

#include <cstdio>
#include <exception>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/ThreadPool.h"

namespace fnd {

namespace detail {

// Everything about one task. Owned by the Task values and by the jobs that will resume it;
// when the last of them goes, a frame that never finished is destroyed with it. The frame
// itself refers to its state only weakly (no cycle).
struct TaskState {
    std::coroutine_handle<TaskPromise> handle;
    bool isCancelled = false;
    bool isFinished = false;
    // Needed beside `owner`, since a weak_ptr that was never set also reports itself expired.
    bool hasOwner = false;
    std::weak_ptr<const void> owner;
    std::uint64_t waitingTicket = 0;  // 0 while running or finished
    std::uint64_t lastTicket = 0;
    // Set only while a timer is pending; cancel() then wakes the task early.
    bool isInCancellableWait = false;
    bool endsOnCancellation = false;  // the current wait ends the task when cancelled
    TimerHandle sleepTimer;

    ~TaskState() {
        if (handle) handle.destroy();
    }

    void destroyFrame() {
        // The state is marked finished and the handle emptied before the frame goes, because
        // destructors of the coroutine's locals may look at the task, and ~TaskState() must not
        // destroy the frame again.
        isFinished = true;
        waitingTicket = 0;
        if (auto frame = std::exchange(handle, {})) frame.destroy();
    }
};

std::uint64_t suspendTask(const std::shared_ptr<TaskState>& state) {
    // Counting up before use means 0 is never a ticket and an old one never matches a new wait.
    state->waitingTicket = ++state->lastTicket;
    state->isInCancellableWait = false;
    state->endsOnCancellation = false;
    return state->waitingTicket;
}

void resumeIfWaiting(const std::shared_ptr<TaskState>& state, std::uint64_t ticket) {
    // Two wake-ups can carry one ticket, such as a timer and a cancellation. The first sets
    // waitingTicket to 0, so the second stops here.
    if (state->isFinished || state->waitingTicket != ticket || !state->handle) return;
    state->waitingTicket = 0;
    state->isInCancellableWait = false;
    state->sleepTimer.cancel();
    state->sleepTimer = TimerHandle();
    // Checked before resuming, so no code of the body runs once the owner is gone.
    bool isAbandoned = state->hasOwner && state->owner.expired();
    if (isAbandoned || (state->isCancelled && state->endsOnCancellation)) {
        state->destroyFrame();
        return;
    }
    state->handle.resume();
}

void postResume(const std::shared_ptr<TaskState>& state, std::uint64_t ticket) {
    // Only copies the pointer and the ticket and reads no field of the state, which lets a pool
    // job call it. The copy keeps the state alive until the job has run.
    MainActor::shared().post([state, ticket] { resumeIfWaiting(state, ticket); });
}

std::shared_ptr<TaskState> stateOf(std::coroutine_handle<TaskPromise> handle) { return handle.promise().state_.lock(); }

bool isCancelled(const TaskState& state) { return state.isCancelled; }

void runOnPool(ThreadPool& pool, std::function<void()> work) { pool.submit(std::move(work)); }

}  // namespace detail

Task TaskPromise::get_return_object() {
    auto state = std::make_shared<detail::TaskState>();
    state->handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    state_ = state;
    return Task(std::move(state));
}

void TaskPromise::InitialAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) const {
    auto state = detail::stateOf(handle);
    // This first wait is not one that ends on cancellation, so a task cancelled before it starts
    // still runs up to its first sleep.
    detail::postResume(state, detail::suspendTask(state));
}

void TaskPromise::FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) const noexcept {
    // The frame is done: destroy it now rather than keep it until the last Task value goes.
    if (auto state = detail::stateOf(handle)) {
        // The local `state` keeps the TaskState alive while the frame is destroyed.
        state->destroyFrame();
    } else {
        handle.destroy();
    }
}

void TaskPromise::unhandled_exception() noexcept {
    std::fputs("fnd::Task: an exception escaped a task\n", stderr);
    std::terminate();
}

Task& Task::ownedBy(std::weak_ptr<const void> owner) {
    if (state_) {
        state_->owner = std::move(owner);
        state_->hasOwner = true;
    }
    return *this;
}

void Task::cancel() const {
    if (!state_ || state_->isFinished || state_->isCancelled) return;
    state_->isCancelled = true;
    // Other waits already have a wake-up coming; they find the flag set when they resume.
    if (state_->waitingTicket != 0 && state_->isInCancellableWait) {
        state_->sleepTimer.cancel();
        detail::postResume(state_, state_->waitingTicket);
    }
}

bool Task::isCancelled() const { return state_ && state_->isCancelled; }
bool Task::isFinished() const { return state_ && state_->isFinished; }

bool WaitAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) {
    auto state = detail::stateOf(handle);
    state_ = state.get();
    // Returning false continues the coroutine without suspending it.
    if (state->isCancelled && !endsTaskOnCancellation_) return false;  // reports at once
    auto ticket = detail::suspendTask(state);
    state->endsOnCancellation = endsTaskOnCancellation_;
    // A cancelled sleep also goes through a posted job, so its frame is destroyed on a later turn
    // and not inside its own co_await.
    if (duration_ <= Duration::zero() || state->isCancelled) {
        detail::postResume(state, ticket);
        return true;
    }
    state->isInCancellableWait = true;
    state->sleepTimer =
        MainActor::shared().postAfter(duration_, [state, ticket] { detail::resumeIfWaiting(state, ticket); });
    return true;
}

bool WaitAwaiter::hasSleptFully() const { return !detail::isCancelled(*state_); }

bool CancellationAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) {
    auto state = detail::stateOf(handle);
    isCancelled_ = state && state->isCancelled;
    // Never suspends; it uses await_suspend() only because that is where the task's handle is
    // given.
    return false;
}

}  // namespace fnd
