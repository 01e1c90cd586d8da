/*
 * Turns a haptic choice into a view modifier that gives the platform a trigger to watch and a
 * closure that picks the feedback.
 */
#include "DODivadCore/PelyxHaptic.h"

#include <optional>

ui::SensoryFeedback feedback(PelyxHaptic haptic) {
    switch (haptic) {
        case PelyxHaptic::selection: return ui::SensoryFeedback::selection;
        case PelyxHaptic::impact: return ui::SensoryFeedback::impact;
        case PelyxHaptic::success: return ui::SensoryFeedback::success;
        case PelyxHaptic::warning: return ui::SensoryFeedback::warning;
        case PelyxHaptic::error: return ui::SensoryFeedback::error;
    }
    return ui::SensoryFeedback::selection;
}

ui::View PelyxHapticModifier::body(ui::Context&, ui::View content) const {
    return content.sensoryFeedback(
        trigger, [played = feedback(haptic), isEnabled = enabled](const ui::AnyHashable&, const ui::AnyHashable&) {
            // No value means no feedback for this change.
            return isEnabled ? std::optional(played) : std::nullopt;
        });
}

PelyxHapticModifier pelyxHaptic(PelyxHaptic haptic, bool enabled, ui::AnyHashable trigger) {
    return PelyxHapticModifier{.haptic = haptic, .enabled = enabled, .trigger = std::move(trigger)};
}
