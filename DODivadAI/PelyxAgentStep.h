#pragma once

#include <optional>
#include <string>

#include "DODivadAI/PelyxAgentStatus.h"

// One step of an agent's task: its title, status, an optional progress detail shown after
// the status word, and an optional failure text shown as an error banner under the step.
// Values are stored as given (nothing is trimmed). Equal and hashed over every field.
struct PelyxAgentStep {
    std::string id;
    std::string title;
    PelyxAgentStatus status = PelyxAgentStatus::pending;
    std::optional<std::string> detail;
    std::optional<std::string> errorMessage;

    friend bool operator==(const PelyxAgentStep&, const PelyxAgentStep&) = default;
};

template <>
struct std::hash<PelyxAgentStep> {
    std::size_t operator()(const PelyxAgentStep& step) const noexcept;
};
