/*
 * Hashes agent steps and tasks by folding every field into one seed in a fixed order, a task's
 * steps one by one. A field added to either struct joins its defaulted equality by itself but has
 * to be added here by hand.
 */
#include "DODivadAI/PelyxAgentTask.h"

#include "DODivadCore/PelyxHashing.h"

namespace {

// An optional contributes a presence marker, then its text when present.
void combineOptional(std::size_t& seed, const std::optional<std::string>& text) {
    // The marker makes a missing text and an empty one feed the seed differently.
    pelyxHashCombine(seed, text.has_value() ? 1 : 0);
    if (text) pelyxHashCombine(seed, *text);
}

}  // namespace

std::size_t std::hash<PelyxAgentStep>::operator()(const PelyxAgentStep& step) const noexcept {
    std::size_t seed = 0;
    pelyxHashCombine(seed, step.id);
    pelyxHashCombine(seed, step.title);
    pelyxHashCombine(seed, rawValue(step.status));
    combineOptional(seed, step.detail);
    combineOptional(seed, step.errorMessage);
    return seed;
}

std::size_t std::hash<PelyxAgentTask>::operator()(const PelyxAgentTask& task) const noexcept {
    std::size_t seed = 0;
    pelyxHashCombine(seed, task.id);
    pelyxHashCombine(seed, task.title);
    pelyxHashCombine(seed, rawValue(task.status));
    pelyxHashCombine(seed, task.steps.size());
    for (const PelyxAgentStep& step : task.steps) pelyxHashCombine(seed, step);
    combineOptional(seed, task.errorMessage);
    return seed;
}
