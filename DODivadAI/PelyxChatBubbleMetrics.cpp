/*
 * Works out the limits and texts of a chat bubble from its arguments, looking up a kit text only
 * when a failure has no readable reason.
 */
#include "DODivadAI/PelyxChatBubbleMetrics.h"

#include <algorithm>
#include <cmath>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Unicode.h"

double PelyxChatBubbleMetrics::clampedFraction(double fraction) {
    // NaN has to be caught first: it fails both of the comparisons in std::clamp, which would hand
    // it back unchanged.
    if (std::isnan(fraction)) return 0.8;
    return std::clamp(fraction, 0.4, 1.0);
}

double PelyxChatBubbleMetrics::maxWidth(double container, double fraction) {
    // A container of 333 at 0.8 gives 266.4, so 266.
    if (!(container > 0) || !std::isfinite(container)) return 0;
    return std::floor(container * clampedFraction(fraction));
}

std::string PelyxChatBubbleMetrics::failureText(const std::optional<std::string>& reason) {
    std::string text = reason ? fnd::trimmingWhitespaceAndNewlines(*reason) : std::string();
    return text.empty() ? PelyxL10n::string(PelyxL10n::Key::errorTitle) : text;
}

bool PelyxChatBubbleMetrics::canCopy(const PelyxChatMessage& message) { return !message.text.empty(); }

bool PelyxChatBubbleMetrics::showsCopyButton(const PelyxChatMessage& message) {
    return canCopy(message) && !message.state.isStreaming() && message.role != PelyxChatRole::user;
}
