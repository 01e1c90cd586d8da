#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadForms/PelyxFieldRule.h"
#include "DODivadForms/PelyxValidationTrigger.h"

// The ordered rules of a field, evaluated in list order; the first failing rule speaks.
//
//   PelyxFieldValidation({PelyxFieldRule::required(), PelyxFieldRule::minLength(8)})
//
// Never throws: a failing rule is a message.
class PelyxFieldValidation {
public:
    PelyxFieldValidation() = default;
    explicit PelyxFieldValidation(std::vector<PelyxFieldRule> rules);

    // A validation without rules.
    static PelyxFieldValidation none() { return {}; }

    const std::vector<PelyxFieldRule>& rules() const { return rules_; }

    // Whether a rule of kind `required` is among the rules (the field then shows "*").
    bool isRequired() const;
    // The message of the first failing rule; nothing when every rule passes.
    std::optional<std::string> firstMessage(const std::string& text) const;
    bool isValid(const std::string& text) const { return !firstMessage(text).has_value(); }

    // What a field shows under itself: a non-empty `errorMessage` always; else the first
    // failing rule's message with trigger `always`, or with `afterEditing` once the user has
    // finished editing; else nothing.
    std::optional<std::string> displayedMessage(const std::string& text, PelyxValidationTrigger trigger,
                                                bool hasFinishedEditing,
                                                const std::optional<std::string>& errorMessage) const;

    friend bool operator==(const PelyxFieldValidation&, const PelyxFieldValidation&) = default;

private:
    std::vector<PelyxFieldRule> rules_;
};
