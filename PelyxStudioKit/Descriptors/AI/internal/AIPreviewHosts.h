#pragma once

// The sample scenes of the AI previews. Each is captioned "Sample data · no model is involved"
// so nobody takes the invented content for a model's answer; fixed texts are looked up in the
// studio's tables, the values from the inspector are shown as they stand.

#include <functional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxChatMessage.h"
#include "DODivadAI/PelyxPromptAttachment.h"
#include "Platform/UI/Component.h"

// The content above the sample caption, at most 520 points wide. The caption sits on a plate
// of the surface colour so it stays readable over every backdrop.
struct AISampleLabelled : ui::Component<AISampleLabelled> {
    ui::View content;
    ui::View body(ui::Context& cx) const;
};

// A short conversation around the featured message: a user question before it unless it is
// the user's own (then an answer follows it), and, after a complete non-user message shorter
// than 160 characters, a follow-up question with an answer still streaming. Every bubble reads
// its text into blocks and takes `maxWidthFraction`; only the featured one takes the font
// choice and the retry action.
struct AIConversationPreview : ui::Component<AIConversationPreview> {
    PelyxChatMessage message;
    double maxWidthFraction = 0.8;
    bool usesMonospacedFont = false;
    std::function<void()> onRetry;
    ui::View body(ui::Context& cx) const;
};

// A prompt bar with its own draft, chips and model chip selection (starting on the large
// model), seeded once per identity. Sending only empties the field; removing a chip drops it;
// the attach button, when shown, does nothing.
struct AIPromptBarPreview : ui::Component<AIPromptBarPreview> {
    std::string placeholder;  // empty: the bar's own placeholder
    bool isResponding = false;
    bool showsAttachButton = true;
    bool showsAccessory = true;
    int maxLines = 6;  // below 1 counts as 1
    std::string initialDraft;
    std::vector<PelyxPromptAttachment> initialAttachments;
    ui::View body(ui::Context& cx) const;
};

// A user's question followed by the indicator, captioned.
struct AIThinkingPreview : ui::Component<AIThinkingPreview> {
    ui::View indicator;
    ui::View body(ui::Context& cx) const;
};
