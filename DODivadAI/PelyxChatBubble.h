#pragma once

#include <functional>
#include <string>

#include "DODivadAI/PelyxChatMessage.h"
#include "Platform/UI/Component.h"

// The kit's view of one message in a conversation: the role's caption above a rounded bubble
// holding the text, a streaming line while the message arrives, a failure line with an
// optional retry button, a copy button with a short confirmation, and a context menu that
// copies.
//
//   PelyxChatBubble{.message = PelyxChatMessage("m1", PelyxChatRole::assistant, answer)}
//   PelyxChatBubble{.message = failed, .onRetry = [model] { model->resend(); }}
//
// Contract:
// - The user's own messages sit at the trailing edge on a bubble of the primary colour with a
//   tighter bottom-trailing corner; every other role sits at the leading edge on the opaque
//   themed surface with a tighter bottom-leading corner. A bubble is never glass.
// - The bubble takes at most `maxWidthFraction` of the width offered (PelyxChatWidthLayout).
// - `usesMonospacedFont` shows the whole text as one monospaced text (fences and quote
//   markers literally); otherwise `rendersBlocks` cuts it with PelyxChatBlocks, else it is
//   one text. Texts are shown verbatim and can be selected.
// - Copying (the copy button, shown by PelyxChatBubbleMetrics::showsCopyButton, or the
//   context menu's command, offered whenever there is text) hands the whole raw text to
//   `onCopy` when given, else puts it on the pasteboard; the button then shows "Copied" for
//   1.5 seconds after the last copy.
// - A failed message shows its trimmed reason (or the kit's error title); retry is offered
//   only when `onRetry` is given. The bubble never changes the message itself.
// - Under the effective Reduce Motion the streaming ellipsis does not animate.
struct PelyxChatBubble : ui::Component<PelyxChatBubble> {
    PelyxChatMessage message;
    double maxWidthFraction = 0.8;
    bool usesMonospacedFont = false;
    bool rendersBlocks = true;
    // Replaces the pasteboard write when set; receives the copied text. Main actor.
    std::function<void(const std::string&)> onCopy;
    // Shows a retry button on failed messages when set. Main actor.
    std::function<void()> onRetry;

    ui::View body(ui::Context& cx) const;
};
