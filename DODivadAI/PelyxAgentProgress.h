#pragma once

#include <span>
#include <string>

struct PelyxAgentStep;

// The progress of a task over its steps: how many succeeded out of how many. Always
// 0 <= completed <= total: negative counts become 0 and a completed count above the total
// becomes the total. Failed, cancelled, running and pending steps are not completed, so a
// task whose steps all ended, some in failure, stays short of full.
class PelyxAgentProgress {
public:
    PelyxAgentProgress(int completed, int total);
    // Counts the steps: completed are those that succeeded.
    explicit PelyxAgentProgress(std::span<const PelyxAgentStep> steps);

    int completed() const { return completed_; }
    int total() const { return total_; }
    // completed / total, or 0 without steps; within 0...1.
    double fraction() const;
    // "2 of 4 steps completed" in the user's language (kit key "pelyx.steps_completed").
    std::string summary() const;

    friend bool operator==(const PelyxAgentProgress&, const PelyxAgentProgress&) = default;

private:
    int completed_;
    int total_;
};
