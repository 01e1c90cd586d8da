/*
 * Builds dialog buttons, maps their roles to the platform's and runs their actions.
 */
#include "DODivadComponents/PelyxAlertButton.h"

#include "DODivadCore/PelyxL10n.h"

std::optional<ui::ButtonRole> buttonRole(PelyxAlertButtonRole role) {
    switch (role) {
        case PelyxAlertButtonRole::default_: return std::nullopt;
        case PelyxAlertButtonRole::cancel: return ui::ButtonRole::cancel;
        case PelyxAlertButtonRole::destructive: return ui::ButtonRole::destructive;
    }
    // Reached only by a value outside the enumerators, which is then treated as having no special
    // role.
    return std::nullopt;
}

PelyxAlertButton::PelyxAlertButton(std::string title, PelyxAlertButtonRole role, std::function<void()> action)
    : title_(std::move(title)), role_(role), action_(std::move(action)) {}

PelyxAlertButton PelyxAlertButton::cancel(std::optional<std::string> title, std::function<void()> action) {
    // Only a missing title falls back to the kit's text; an empty one is kept.
    return PelyxAlertButton(title ? std::move(*title) : PelyxL10n::string(PelyxL10n::Key::cancel),
                            PelyxAlertButtonRole::cancel, std::move(action));
}

PelyxAlertButton PelyxAlertButton::destructive(std::string title, std::function<void()> action) {
    return PelyxAlertButton(std::move(title), PelyxAlertButtonRole::destructive, std::move(action));
}

void PelyxAlertButton::perform() const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (action_) action_();
}

PelyxAlertButton PelyxAlertButton::withRole(PelyxAlertButtonRole role) const {
    // Changing a copy keeps the original button immutable for whoever else holds it.
    PelyxAlertButton copy = *this;
    copy.role_ = role;
    return copy;
}
