#pragma once

// fnd::Task: cancellable work on the main actor, written as a C++20 coroutine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Lifetime.h"

namespace fnd {

class ThreadPool;
class TaskPromise;

namespace detail {
struct TaskState;
// Suspends the task at a new point and returns the ticket that resumes it from there.
std::uint64_t suspendTask(const std::shared_ptr<TaskState>& state);
// Resumes the task if it still waits at `ticket` (main thread).
void resumeIfWaiting(const std::shared_ptr<TaskState>& state, std::uint64_t ticket);
// Posts a job to the main actor that resumes the task if it still waits at `ticket`.
void postResume(const std::shared_ptr<TaskState>& state, std::uint64_t ticket);
// The state of the task a handle belongs to.
std::shared_ptr<TaskState> stateOf(std::coroutine_handle<TaskPromise> handle);
bool isCancelled(const TaskState& state);
void runOnPool(ThreadPool& pool, std::function<void()> work);
}  // namespace detail

// A unit of main-thread work that can wait, be cancelled, and stop by itself when its owner
// goes away. Write it as a coroutine returning fnd::Task:
//
//   fnd::Task PelyxToastCenter::expire(ToastID id) {
//       co_await fnd::sleep(4s);       // a cancelled task ends here
//       dismiss(id);
//   }
//   expiry_ = expire(id).ownedBy(lifetime_);       // never resumes once the centre is gone
//
// A task starts on the main actor's next turn (not inside the call that creates it) and runs
// on the main thread between its waits. It may wait only on the awaitables of this header
// (sleep, trySleep, yield, isCancelled, background). cancel() sets the cancelled flag and ends
// a sleep early (sleep then ends the task, trySleep reports false); code that does not wait is
// not interrupted. A task bound to an owner (ownedBy) checks the owner before each resumption
// and, once the owner has expired, is destroyed without running further: objects captured by
// the coroutine are then not touched. Dropping the Task value neither cancels nor destroys the
// work (use ScopedTask for that). Tasks are created, cancelled and inspected on the main thread.
//
// A lambda coroutine keeps its captures in the lambda object, not in the task: the lambda must
// outlive the task, or take what it needs as parameters, which the task keeps:
//   [](std::string text) -> fnd::Task { co_await fnd::sleep(0.3); search(text); }(query);
class Task {
public:
    using promise_type = TaskPromise;

    Task() = default;  // no work

    // Binds the task to an owner (see Lifetime); returns *this for chaining.
    Task& ownedBy(std::weak_ptr<const void> owner);
    Task& ownedBy(const Lifetime& lifetime) { return ownedBy(lifetime.token()); }

    void cancel() const;
    bool isCancelled() const;
    // The body has returned, or the task was destroyed because its owner went away.
    bool isFinished() const;
    bool isValid() const noexcept { return state_ != nullptr; }

private:
    friend class TaskPromise;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

// A task that is cancelled when this handle is destroyed or reassigned: for work that belongs
// to an object or a view and must stop with it.
class ScopedTask {
public:
    ScopedTask() = default;
    ScopedTask(Task task) : task_(std::move(task)) {}
    ScopedTask(ScopedTask&&) noexcept = default;
    ScopedTask& operator=(ScopedTask&& other) noexcept {
        if (this != &other) {
            task_.cancel();
            task_ = std::move(other.task_);
            other.task_ = Task();
        }
        return *this;
    }
    ScopedTask(const ScopedTask&) = delete;
    ScopedTask& operator=(const ScopedTask&) = delete;
    ~ScopedTask() { task_.cancel(); }

    void cancel() const { task_.cancel(); }
    const Task& task() const noexcept { return task_; }

private:
    Task task_;
};

// The coroutine promise of Task (machinery; not used directly).
class TaskPromise {
public:
    TaskPromise() = default;
    Task get_return_object();
    struct InitialAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> handle) const;
        void await_resume() const noexcept {}
    };
    InitialAwaiter initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> handle) const noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // An exception escaping a task is a programming error: the program stops.
    void unhandled_exception() noexcept;

private:
    friend std::shared_ptr<detail::TaskState> detail::stateOf(std::coroutine_handle<TaskPromise>);
    std::weak_ptr<detail::TaskState> state_;
};

// The waits of a task. co_await fnd::sleep(d) waits `d` on the main actor's clock (a TestClock
// in tests); when the task is cancelled before or during the wait, the task ends there: the
// code after the sleep never runs and the coroutine's locals are destroyed. That keeps the
// usual "wait, then act" code free of checks:
//
//   co_await fnd::sleep(4s);
//   dismiss(id);                       // not reached when cancelled
//
// co_await fnd::trySleep(d) waits the same way but always resumes, giving true when the whole
// time passed and false when the task was cancelled (then at once). A zero or negative duration
// waits for the actor's next turn.
//
// With GCC 12, a co_await inside an if or while condition miscompiles; take the result into a
// variable first:  bool slept = co_await fnd::trySleep(1s);  if (!slept) ...
class WaitAwaiter {
public:
    WaitAwaiter(Duration duration, bool endsTaskOnCancellation)
        : duration_(duration), endsTaskOnCancellation_(endsTaskOnCancellation) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<TaskPromise> handle);

protected:
    // True when the whole time passed.
    bool hasSleptFully() const;

private:
    Duration duration_;
    bool endsTaskOnCancellation_;
    detail::TaskState* state_ = nullptr;  // kept alive by the job that resumes the task
};

// co_await fnd::sleep(d): gives nothing back, since a cancelled task never resumes from it.
class SleepAwaiter : public WaitAwaiter {
public:
    explicit SleepAwaiter(Duration duration) : WaitAwaiter(duration, true) {}
    void await_resume() const noexcept {}
};

// co_await fnd::trySleep(d) and fnd::yield(): true when the whole time passed.
class TrySleepAwaiter : public WaitAwaiter {
public:
    explicit TrySleepAwaiter(Duration duration) : WaitAwaiter(duration, false) {}
    bool await_resume() const { return hasSleptFully(); }
};

template <class Rep, class Period>
SleepAwaiter sleep(std::chrono::duration<Rep, Period> duration) {
    return SleepAwaiter(std::chrono::duration_cast<Duration>(duration));
}
inline SleepAwaiter sleep(double seconds) { return SleepAwaiter(fnd::seconds(seconds)); }

template <class Rep, class Period>
TrySleepAwaiter trySleep(std::chrono::duration<Rep, Period> duration) {
    return TrySleepAwaiter(std::chrono::duration_cast<Duration>(duration));
}
inline TrySleepAwaiter trySleep(double seconds) { return TrySleepAwaiter(fnd::seconds(seconds)); }

// Lets other main-actor work run, resuming on the actor's next turn (also when cancelled).
inline TrySleepAwaiter yield() { return TrySleepAwaiter(Duration::zero()); }

// co_await fnd::isCancelled() gives whether the current task was cancelled, without waiting.
class CancellationAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<TaskPromise> handle);
    bool await_resume() const noexcept { return isCancelled_; }

private:
    bool isCancelled_ = false;
};
inline CancellationAwaiter isCancelled() { return {}; }

// Runs `work` on a thread pool and resumes the task on the main actor with its result:
//   auto image = co_await fnd::background(pool, [path] { return decode(path); });
// The work runs to the end even if the task is cancelled meanwhile (check isCancelled()
// afterwards); if the task's owner has gone by then, the result is dropped.
template <class T>
class BackgroundAwaiter {
public:
    BackgroundAwaiter(ThreadPool& pool, std::function<T()> work) : pool_(pool), work_(std::move(work)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> handle) {
        auto state = detail::stateOf(handle);
        auto ticket = detail::suspendTask(state);
        detail::runOnPool(pool_, [state, ticket, result = result_, work = std::move(work_)]() mutable {
            result->emplace(work());
            detail::postResume(state, ticket);
        });
    }
    T await_resume() { return std::move(**result_); }

private:
    ThreadPool& pool_;
    std::function<T()> work_;
    std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
};
template <class Work>
auto background(ThreadPool& pool, Work work) {
    using T = decltype(work());
    return BackgroundAwaiter<T>(pool, std::function<T()>(std::move(work)));
}

}  // namespace fnd
