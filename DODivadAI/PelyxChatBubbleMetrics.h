#pragma once

#include <optional>
#include <string>

#include "DODivadAI/PelyxChatMessage.h"

// The chat bubble's decision rules, for callers as well as for the bubble itself.
namespace PelyxChatBubbleMetrics {

// The share of the offered width a bubble may take: the fraction limited to 0.4...1, and
// 0.8 for NaN.
double clampedFraction(double fraction);

// The widest a bubble may be in a container, in whole points (rounded down): 0 unless the
// container's width is positive and finite.
double maxWidth(double container, double fraction);

// The failure line's text: the trimmed reason, or the kit's error title ("pelyx.error_title")
// when there is none or it is blank.
std::string failureText(const std::optional<std::string>& reason);

// Whether there is anything to copy: a non-empty text (white space counts).
bool canCopy(const PelyxChatMessage& message);

// Whether the bubble shows its copy button: a non-empty text that is no longer streaming, on
// a message that is not the user's own (the context menu still copies those).
bool showsCopyButton(const PelyxChatMessage& message);

}  // namespace PelyxChatBubbleMetrics
