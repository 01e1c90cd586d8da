#pragma once

#include <optional>
#include <string>

#include "DODivadAI/PelyxActivityKind.h"
#include "DODivadAI/PelyxThinkingIndicatorStyle.h"
#include "Platform/UI/Component.h"

// The kit's compact sign of what an assistant is doing: the activity's symbol, a short label
// and, in the chip style, an animated ellipsis, on the opaque themed surface in a capsule (the
// plain style is the label alone).
//
//   PelyxThinkingIndicator{.kind = PelyxActivityKind::searching, .label = "Searching the files"}
//
// Contract:
// - An absent or blank label shows the kit's working text (PelyxActivityAnnouncement).
// - The indicator is one accessibility element that updates frequently. When the label
//   changes while it is shown (not when it first appears, and not when only the kind
//   changes) and the shown text changes with it, the new text is announced at low priority,
//   unless `announcesChanges` is false.
// - Under the effective Reduce Motion the symbols do not animate; nothing else changes.
// - The chip's label takes at most two lines; the plain label has no limit.
struct PelyxThinkingIndicator : ui::Component<PelyxThinkingIndicator> {
    PelyxActivityKind kind = PelyxActivityKind::thinking;
    std::optional<std::string> label;
    bool announcesChanges = true;
    PelyxThinkingIndicatorStyle style = PelyxThinkingIndicatorStyle::chip;

    ui::View body(ui::Context& cx) const;

    bool operator==(const PelyxThinkingIndicator&) const = default;
};
