#pragma once

// One pass of evaluation (and the layout that follows it): the transaction the changes run
// in, and the lifecycle actions to run once the tree is settled.

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/UI/Transaction.h"
#include "Platform/UI/WindowRoot.h"

namespace ui::detail {

class WindowState;

class Evaluation {
public:
    Evaluation(WindowState& window, Transaction transaction, bool isFullUpdate);

    WindowState& window;
    Transaction transaction;
    // Unique per evaluation, for elements that remember what changed in which one.
    const std::uint64_t serial;
    // Observed models changed: every component body runs again (no skipping).
    bool isFullUpdate;

    // Lifecycle actions, run after layout: disappearances (inner views first), then
    // appearances (outer views first) and task starts, then change handlers, each in tree
    // order.
    void queueDisappear(std::function<void()> action) { disappear_.push_back(std::move(action)); }
    void queueAppear(std::function<void()> action) { appear_.push_back(std::move(action)); }
    void queueChange(std::function<void()> action) { change_.push_back(std::move(action)); }
    // Runs and clears the queues; true when any action ran.
    bool runQueuedActions();

    FrameStatistics& statistics();

private:
    std::vector<std::function<void()>> disappear_;
    std::vector<std::function<void()>> appear_;
    std::vector<std::function<void()>> change_;
};

}  // namespace ui::detail
