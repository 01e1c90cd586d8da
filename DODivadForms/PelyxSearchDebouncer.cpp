/*
 * Runs delayed searches as tasks that each carry a generation number and shared flags. Both forms
 * of schedule() go through scheduleRun(), then run() waits and starts the work, and every ending
 * passes through complete() and finish(). Comparing a run's generation with generation_ is what
 * keeps an old run from touching the state of a newer one.
 */
#include "DODivadForms/PelyxSearchDebouncer.h"

std::shared_ptr<PelyxSearchDebouncer> PelyxSearchDebouncer::make(fnd::Duration delay, SleepFunction sleep) {
    return std::make_shared<PelyxSearchDebouncer>(Passkey{}, delay, std::move(sleep));
}

PelyxSearchDebouncer::PelyxSearchDebouncer(Passkey, fnd::Duration delay, SleepFunction sleep)
    : delay_(delay), sleep_(std::move(sleep)) {}

void PelyxSearchDebouncer::schedule(std::string query, Action action) {
    scheduleRun(
        std::move(query),
        [action = std::move(action)](const std::string& q, Completion completed) {
            // There is no result to hand over, so completion carries an empty function: complete()
            // skips the call and just ends the run.
            action(q, [completed] { completed(std::function<void()>()); });
        },
        nullptr);
}

void PelyxSearchDebouncer::scheduleRun(std::string query, Start start, ErrorHandler onError) {
    // Must come before flags_ is replaced below, since the old run can be marked only while its
    // flags are still held here.
    cancelRunInFlight();
    const std::uint64_t generation = ++generation_;
    setPending(true);
    flags_ = std::make_shared<RunFlags>();
    // The task is not kept: it holds the debouncer, and a debouncer holding it in turn would
    // never be freed when the task's wake-up is dropped unrun (the loop ending while it waits).
    // The run's flags stop it instead.
    (void)run(shared_from_this(), generation, flags_, std::move(query), std::move(start), std::move(onError));
}

void PelyxSearchDebouncer::cancel() {
    cancelRunInFlight();
    flags_.reset();
    // With the number moved on, the stopped run's late finish() no longer matches and returns
    // early.
    ++generation_;
    setPending(false);
}

void PelyxSearchDebouncer::cancelRunInFlight() {
    if (flags_) flags_->isCancelled = true;
}

fnd::Task PelyxSearchDebouncer::run(std::shared_ptr<PelyxSearchDebouncer> self, std::uint64_t generation,
                                    std::shared_ptr<RunFlags> flags, std::string query, Start start,
                                    ErrorHandler onError) {
    std::optional<PelyxSearchError> failed = co_await self->sleep_(self->delay_);
    if (!failed) {
        // A failed wait keeps its own error; cancellation is looked at only when the wait
        // succeeded.
        if (flags->isCancelled) failed = PelyxSearchError::cancellation();
    }
    if (failed) {
        self->complete(generation, *flags, *failed, onError);
        co_return;
    }
    // The work answers later, or at once; either way the run ends in complete().
    start(query, [self, generation, flags, onError](Outcome outcome) {
        self->complete(generation, *flags, outcome, onError);
    });
}

void PelyxSearchDebouncer::complete(std::uint64_t generation, RunFlags& flags, const Outcome& outcome,
                                    const ErrorHandler& onError) {
    if (flags.hasCompleted) return;
    flags.hasCompleted = true;
    // If run 1 answers after run 2 was scheduled, 1 differs from 2 and its outcome is dropped.
    const bool delivers = generation == generation_ && !flags.isCancelled;
    if (const auto* apply = std::get_if<std::function<void()>>(&outcome)) {
        if (delivers && *apply) (*apply)();
    } else {
        const auto& error = std::get<PelyxSearchError>(outcome);
        if (delivers && onError && !error.isCancellation()) onError(error);
    }
    // Comes after delivery, so a callback that schedules a new search has already raised
    // generation_, and this call leaves that search pending.
    finish(generation);
}

void PelyxSearchDebouncer::finish(std::uint64_t generation) {
    if (generation != generation_) return;
    flags_.reset();
    setPending(false);
}
