/*
 * Builds toasts, settling their identity and lifetime at construction, and composes their spoken
 * text. A persistent toast starts as a timed one and then loses its duration.
 */
#include "DODivadComponents/PelyxToast.h"

#include <algorithm>

#include "Platform/Foundation/Uuid.h"

fnd::Duration PelyxToast::defaultDuration(bool hasAction) {
    return hasAction ? std::chrono::seconds(6) : std::chrono::seconds(4);
}

fnd::Duration PelyxToast::clampedDuration(fnd::Duration duration) { return std::max(duration, minimumDuration); }

// With an action and no duration given, the toast gets 6 seconds; a given duration of 1 second is
// raised to 2.
PelyxToast::PelyxToast(std::string message, Options options)
    : id_(options.id ? std::move(*options.id) : fnd::Uuid::random().string()),
      message_(std::move(message)),
      title_(std::move(options.title)),
      systemImage_(std::move(options.systemImage)),
      duration_(clampedDuration(options.duration.value_or(defaultDuration(options.action.has_value())))),
      action_(std::move(options.action)) {}

PelyxToast PelyxToast::persistent(std::string message, Options options) {
    PelyxToast toast(std::move(message), std::move(options));
    toast.duration_.reset();
    return toast;
}

std::string PelyxToast::announcement() const {
    std::string text;
    for (const std::string* part : {title_ ? &*title_ : nullptr, &message_}) {
        if (!part || part->empty()) continue;
        // The separator waits until there is text before it: "Saved" and "2 files" give "Saved, 2
        // files", but an empty title gives just "2 files".
        if (!text.empty()) text += ", ";
        text += *part;
    }
    return text;
}
