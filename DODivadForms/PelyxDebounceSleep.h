#pragma once

#include <optional>

#include "DODivadForms/PelyxSearchError.h"
#include "Platform/Foundation/Task.h"

// The wait a PelyxSearchDebouncer makes before each run, awaited inside its main-actor task:
// it resumes with nothing when the wait ended normally, or with the error that ends the run.
//
// `waiting` is the real one: it waits on the main actor's clock and fails with a
// cancellation as soon as its task is cancelled. The other two stand in for injected sleeps
// in tests and previews: one that never notices cancellation (the run's own cancellation
// check must then stop it) and one that fails with a given error on the actor's next turn.
class PelyxDebounceSleep {
public:
    static PelyxDebounceSleep waiting(fnd::Duration duration);
    static PelyxDebounceSleep ignoringCancellation(fnd::Duration duration);
    static PelyxDebounceSleep failing(PelyxSearchError error);

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<fnd::TaskPromise> handle) { return wait_.await_suspend(handle); }
    std::optional<PelyxSearchError> await_resume() const;

private:
    enum class Outcome { asWaited, succeeds, fails };
    PelyxDebounceSleep(fnd::Duration duration, Outcome outcome, PelyxSearchError error = {})
        : wait_(duration), outcome_(outcome), error_(std::move(error)) {}

    fnd::TrySleepAwaiter wait_;
    Outcome outcome_;
    PelyxSearchError error_;
};
