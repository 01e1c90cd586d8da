#pragma once

#include <coroutine>

#include "Platform/Foundation/Task.h"

// The wait a toast centre's timer makes before it expires its toast: awaited inside a
// main-actor task, it resumes with true when the wait ended normally and false when it
// failed. A failed wait ends the timer without touching its toast.
//
// The centre's default, `waiting`, fails when its task is cancelled, so a cancelled timer
// ends at its wait. The other two forms stand in for injected sleeps: one that ignores
// cancellation (the timer's own cancellation check must then stop it) and one that always
// fails.
class PelyxToastSleep {
public:
    // Waits `duration` on the main actor's clock; cancelling the task fails the wait at once.
    static PelyxToastSleep waiting(fnd::Duration duration);
    // Waits `duration` (cut short by cancellation) and reports success either way.
    static PelyxToastSleep ignoringCancellation(fnd::Duration duration);
    // Fails on the actor's next turn.
    static PelyxToastSleep failing();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<fnd::TaskPromise> handle) { return wait_.await_suspend(handle); }
    bool await_resume() const;

private:
    enum class Outcome { asWaited, succeeds, fails };
    PelyxToastSleep(fnd::Duration duration, Outcome outcome) : wait_(duration), outcome_(outcome) {}

    fnd::TrySleepAwaiter wait_;
    Outcome outcome_;
};
