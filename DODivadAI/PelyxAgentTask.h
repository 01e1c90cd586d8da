#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxAgentProgress.h"
#include "DODivadAI/PelyxAgentStep.h"

// One task of an AI agent: a title, a status of its own (never derived from the steps), the
// steps in display order (possibly none) and an optional failure text of the whole task. The
// owner changes both the task and its steps and hands the new value to the panel. Equal and
// hashed over every field, the steps element by element.
//
//   PelyxAgentTask{.id = "t1", .title = "Prepare the digest", .status = PelyxAgentStatus::running,
//                  .steps = {{.id = "s1", .title = "Collect notes", .status = PelyxAgentStatus::succeeded}}}
struct PelyxAgentTask {
    std::string id;
    std::string title;
    PelyxAgentStatus status = PelyxAgentStatus::pending;
    std::vector<PelyxAgentStep> steps;
    std::optional<std::string> errorMessage;

    PelyxAgentProgress progress() const { return PelyxAgentProgress(steps); }
    // Whether the task may still be cancelled: its own status is pending or running.
    bool isCancellable() const { return !isTerminal(status); }

    friend bool operator==(const PelyxAgentTask&, const PelyxAgentTask&) = default;
};

template <>
struct std::hash<PelyxAgentTask> {
    std::size_t operator()(const PelyxAgentTask& task) const noexcept;
};
