/*
 * Runs a field's rules in order and decides which message, if any, is shown. A message from
 * outside takes precedence, and the trigger then decides whether the rules are consulted.
 */
#include "DODivadForms/PelyxFieldValidation.h"

#include <algorithm>

PelyxFieldValidation::PelyxFieldValidation(std::vector<PelyxFieldRule> rules) : rules_(std::move(rules)) {}

bool PelyxFieldValidation::isRequired() const {
    return std::ranges::any_of(rules_, [](const PelyxFieldRule& rule) {
        return std::holds_alternative<PelyxFieldRule::Required>(rule.kind());
    });
}

std::optional<std::string> PelyxFieldValidation::firstMessage(const std::string& text) const {
    for (const PelyxFieldRule& rule : rules_) {
        // Stops at the first failure, so later rules, and their predicates, are not run for this
        // text.
        if (auto message = rule.message(text)) return message;
    }
    return std::nullopt;
}

std::optional<std::string> PelyxFieldValidation::displayedMessage(
    const std::string& text, PelyxValidationTrigger trigger, bool hasFinishedEditing,
    const std::optional<std::string>& errorMessage) const {
    // An empty outside message counts as none and falls through to the rules.
    if (errorMessage && !errorMessage->empty()) return errorMessage;
    switch (trigger) {
        case PelyxValidationTrigger::always: return firstMessage(text);
        case PelyxValidationTrigger::afterEditing: return hasFinishedEditing ? firstMessage(text) : std::nullopt;
        case PelyxValidationTrigger::never: break;
    }
    return std::nullopt;
}
