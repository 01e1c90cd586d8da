/*
 * Counts succeeded steps and turns the pair into a fraction and a sentence.
 */
#include "DODivadAI/PelyxAgentProgress.h"

#include <algorithm>
#include <cstdint>

#include "DODivadAI/PelyxAgentStep.h"
#include "DODivadCore/PelyxL10n.h"

// The total is raised to at least 0 in both places, since std::clamp needs ordered bounds. For
// example (7, 4) becomes 4 of 4 and (3, -1) becomes 0 of 0.
PelyxAgentProgress::PelyxAgentProgress(int completed, int total)
    : completed_(std::clamp(completed, 0, std::max(total, 0))), total_(std::max(total, 0)) {}

PelyxAgentProgress::PelyxAgentProgress(std::span<const PelyxAgentStep> steps)
    : PelyxAgentProgress(
          static_cast<int>(std::ranges::count(steps, PelyxAgentStatus::succeeded, &PelyxAgentStep::status)),
          static_cast<int>(steps.size())) {}

double PelyxAgentProgress::fraction() const {
    return total_ > 0 ? static_cast<double>(completed_) / static_cast<double>(total_) : 0;
}

std::string PelyxAgentProgress::summary() const {
    return PelyxL10n::format(PelyxL10n::Key::stepsCompleted,
                             {static_cast<std::int64_t>(completed_), static_cast<std::int64_t>(total_)});
}
