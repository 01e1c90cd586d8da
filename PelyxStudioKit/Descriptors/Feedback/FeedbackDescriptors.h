#pragma once

// The descriptors of the feedback category (toast, alert, banner, badge, progress). Every
// preview draws its whole sample scene, also where the studio asks for bare components. The
// toast, banner and progress previews restart their own state (toasts shown, banner dismissed,
// retries counted, cancelled task) whenever a value changes; the alert keeps a presented
// dialog across edits, which shows the values it was presented with.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace FeedbackDescriptors {

// A toast centre of its own over a list of drafts; "Save draft" shows the configured toast.
ComponentDescriptor toast();
// An inline drawing of the dialog over a dimmed document, and a button presenting the real one.
ComponentDescriptor alert();
// The configured banner, whose retry and dismiss buttons work, above the other severities.
ComponentDescriptor banner();
// The configured badge in an inbox row, above galleries of tones, counts and statuses.
ComponentDescriptor badge();
// The configured indicator, whose cancel button works, above rings, steps and waiting.
ComponentDescriptor progress();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace FeedbackDescriptors
