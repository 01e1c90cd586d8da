/*
 * Numbers evaluations and drains their lifecycle queues in rounds until no action is left.
 */
#include "Platform/UI/Extension/Evaluation.h"

#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {
// Counts from 1 across all windows, so 0 is never the serial of an early evaluation.
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Evaluation::Evaluation(WindowState& window, Transaction transaction, bool isFullUpdate)
    : window(window), transaction(std::move(transaction)), serial(nextSerial()), isFullUpdate(isFullUpdate) {}

bool Evaluation::runQueuedActions() {
    bool didRun = false;
    // Actions may queue more (an appearing view inserting another); run until all are done.
    while (!disappear_.empty() || !appear_.empty() || !change_.empty()) {
        // Each round runs from local vectors, so an action can queue into the members without
        // disturbing these loops; what it adds waits for the next round, even a disappearance
        // queued by an appearance.
        auto disappear = std::move(disappear_);
        auto appear = std::move(appear_);
        auto change = std::move(change_);
        disappear_.clear();
        appear_.clear();
        change_.clear();
        for (auto& action : disappear) action();
        for (auto& action : appear) action();
        for (auto& action : change) action();
        didRun = true;
    }
    return didRun;
}

FrameStatistics& Evaluation::statistics() { return window.statistics; }

}  // namespace ui::detail
