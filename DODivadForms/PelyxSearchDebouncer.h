#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "DODivadForms/PelyxDebounceSleep.h"
#include "DODivadForms/PelyxSearchError.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/Result.h"
#include "Platform/Foundation/Task.h"

// Delays a search until typing pauses. A screen keeps one debouncer for its lifetime and
// schedules the search on every change of its query; each scheduling supersedes the one
// before, so only the last query of a burst is searched, and a result or error that arrives
// for a superseded or cancelled query is dropped. `isPending` (observable) is true from a
// scheduling until the current run has finished or cancel() has run; views read it to show
// that a search is under way.
//
//   auto debouncer = PelyxSearchDebouncer::make(0.3s, PelyxDebounceSleep::waiting);
//   debouncer->schedule<std::vector<Row>>(query, searchRows,
//                                         [&](std::vector<Row> rows) { results = rows; },
//                                         [&](const PelyxSearchError& error) { message = error.message; });
//
// A run waits `delay` with the injected sleep, checks that it was not cancelled, then starts
// the work, which answers through a completion function (once; later calls are ignored).
// The work of a run that was superseded after its wait still runs, but delivers nothing.
// Cancellation is never reported. Main actor only: runs are main-actor tasks, each holding
// the debouncer until it ends, so dropping the last outside reference lets a waiting run
// finish; the debouncer holds no task in turn, so a run whose wake-up is dropped unrun (the
// loop ending) frees it. A superseded or cancelled run stops at the end of its wait without
// starting its work. It starts no threads.
class PelyxSearchDebouncer : public fnd::Observable, public std::enable_shared_from_this<PelyxSearchDebouncer> {
    struct Passkey {};

public:
    using SleepFunction = std::function<PelyxDebounceSleep(fnd::Duration)>;
    // The simple form's work: searches `query`, then calls `done`.
    using Action = std::function<void(const std::string& query, std::function<void()> done)>;
    template <class T>
    using Operation =
        std::function<void(const std::string& query, std::function<void(fnd::Result<T, PelyxSearchError>)> completed)>;

    // Both arguments are required; there is no default delay or sleep.
    static std::shared_ptr<PelyxSearchDebouncer> make(fnd::Duration delay, SleepFunction sleep);
    PelyxSearchDebouncer(Passkey, fnd::Duration delay, SleepFunction sleep);

    fnd::Duration delay() const { return delay_; }
    bool isPending() const { return isPending_.get(); }

    // After the delay, performs `action` with `query`. A failed wait ends the run silently.
    void schedule(std::string query, Action action);

    // After the delay, runs `operation` and hands its result to `apply`, or its error (never a
    // cancellation) to `onError`, while the run is still the current one and not cancelled.
    template <class T>
    void schedule(std::string query, Operation<T> operation, std::function<void(T)> apply,
                  std::function<void(const PelyxSearchError&)> onError) {
        scheduleRun(
            std::move(query),
            [operation = std::move(operation), apply = std::move(apply)](const std::string& q, Completion completed) {
                operation(q, [completed, apply](fnd::Result<T, PelyxSearchError> result) {
                    if (result.ok())
                        completed([apply, value = std::move(result.value())] { apply(value); });
                    else
                        completed(result.error());
                });
            },
            std::move(onError));
    }

    // Stops the run in flight and clears the pending state at once; the stopped run delivers
    // nothing and its late end changes nothing.
    void cancel();

private:
    // What a run's work yields: the delivery of its result, or an error.
    using Outcome = std::variant<std::function<void()>, PelyxSearchError>;
    using Completion = std::function<void(Outcome)>;
    using Start = std::function<void(const std::string&, Completion)>;
    using ErrorHandler = std::function<void(const PelyxSearchError&)>;
    struct RunFlags {
        bool isCancelled = false;
        bool hasCompleted = false;
    };

    void scheduleRun(std::string query, Start start, ErrorHandler onError);
    static fnd::Task run(std::shared_ptr<PelyxSearchDebouncer> self, std::uint64_t generation,
                         std::shared_ptr<RunFlags> flags, std::string query, Start start, ErrorHandler onError);
    void complete(std::uint64_t generation, RunFlags& flags, const Outcome& outcome, const ErrorHandler& onError);
    void finish(std::uint64_t generation);
    void setPending(bool isPending) { isPending_.set(isPending); }
    void cancelRunInFlight();

    fnd::Duration delay_;
    fnd::Observed<bool> isPending_{*this, false};
    SleepFunction sleep_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<RunFlags> flags_;
};
