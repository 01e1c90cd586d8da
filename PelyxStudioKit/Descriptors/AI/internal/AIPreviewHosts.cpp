/*
 * Builds the scenes in which the AI previews show their component. The conversation and thinking
 * scenes stack chat bubbles around the featured view and hand the stack to AISampleLabelled, which
 * adds the caption and limits the width; the prompt bar scene returns the bar itself. That bar is
 * the only one with state: its draft, attachments and model choice live in the context, and its
 * handlers and bindings write back there.
 */
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"

#include <algorithm>
#include <optional>

#include "DODivadAI/PelyxChatBubble.h"
#include "DODivadAI/PelyxModelPicker.h"
#include "DODivadAI/PelyxPromptBar.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ai_preview_hosts {
namespace {

// A complete message with a looked-up sample text.
PelyxChatMessage sampleMessage(const char* id, PelyxChatRole role, std::string_view text,
                               PelyxChatMessageState state = PelyxChatMessageState::complete()) {
    // Only the invented texts pass through this lookup. The featured message is never built here,
    // so its text stays as entered.
    return PelyxChatMessage(id, role, StudioL10n::text(text), std::move(state));
}

// The follow-up pair is shown only after a short, finished answer, where it reads naturally.
bool isFollowedUp(const PelyxChatMessage& message) {
    // Counts graphemes, not bytes, so an accented letter or an emoji counts once. The limit is
    // strict: 159 passes, 160 does not. An empty complete answer passes too.
    return message.role != PelyxChatRole::user && message.state.isComplete() && fnd::graphemeCount(message.text) < 160;
}

}  // namespace
}  // namespace ai_preview_hosts

ui::View AISampleLabelled::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // The plate is applied before the frame, so it wraps the text and not the full width the frame
    // takes.
    const ui::View caption = ui::Text(StudioL10n::text("Sample data · no model is involved"))
                                 .font(ui::Font::caption2.weight(ui::FontWeight::medium))
                                 .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                 .multilineTextAlignment(ui::TextAlignment::center)
                                 .modifier(backdropPlate())
                                 .frame({.maxWidth = ui::infinity});
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().sm, {content, caption})
        .frame({.maxWidth = 520});
}

ui::View AIConversationPreview::body(ui::Context& cx) const {
    using namespace ai_preview_hosts;
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // For the invented bubbles only. It captures this, which is fine because it is used and
    // dropped within body().
    const auto bubble = [this](PelyxChatMessage shown) {
        return ui::View(PelyxChatBubble{.message = std::move(shown), .maxWidthFraction = maxWidthFraction});
    };
    // Exactly one of the two branches on this flag runs. A short, complete assistant message gives
    // four bubbles: q1, the message, q2, a2. A user message gives two: the message and a1, since
    // isFollowedUp() rejects the user role.
    const bool isUsers = message.role == PelyxChatRole::user;
    std::vector<ui::View> bubbles;
    if (!isUsers)
        bubbles.push_back(
            bubble(sampleMessage("q1", PelyxChatRole::user, "Can you sum up the Harbour Yard note in two points?")));
    bubbles.push_back(PelyxChatBubble{.message = message,
                                      .maxWidthFraction = maxWidthFraction,
                                      .usesMonospacedFont = usesMonospacedFont,
                                      .onRetry = onRetry});
    if (isUsers) {
        bubbles.push_back(bubble(
            sampleMessage("a1", PelyxChatRole::assistant,
                          "Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.")));
    }
    if (isFollowedUp(message)) {
        bubbles.push_back(bubble(sampleMessage("q2", PelyxChatRole::user, "And the outlook for the autumn?")));
        bubbles.push_back(
            bubble(sampleMessage("a2", PelyxChatRole::assistant, "Two leases come up for renewal in October, so",
                                 PelyxChatMessageState::streaming())));
    }
    return AISampleLabelled{.content =
                                ui::VStack(ui::HorizontalAlignment::center, theme.spacing().sm, std::move(bubbles))};
}

ui::View AIPromptBarPreview::body(ui::Context& cx) const {
    const auto draft = cx.state<std::string>("draft", initialDraft);
    const auto attachments = cx.state<std::vector<PelyxPromptAttachment>>("attachments", initialAttachments);
    const auto modelID = cx.state<std::optional<std::string>>("modelID", std::string("sample-large"));
    // One snapshot serves both the bar and the check for a remove handler below, so the two agree
    // within a build.
    const std::vector<PelyxPromptAttachment> chips = attachments.get();

    // The clamp keeps the upper line limit from falling below the lower one: a maxLines of 0 gives
    // {1, 1}.
    PelyxPromptBar bar{
        .text = draft.binding(),
        .isResponding = isResponding,
        .attachments = chips,
        .lineLimit = {1, std::max(maxLines, 1)},
        .onSend = [](const std::string&) {},
        .onStop = [] {},
    };
    // Set only when there is a text, since an empty one would replace the bar's own placeholder.
    if (!placeholder.empty()) bar.placeholder = ui::LocalizedStringKey{placeholder};
    if (showsAttachButton) bar.onAttach = [] {};
    if (!chips.empty()) {
        // Captures the state handle and reads the list when called, not the chips snapshot.
        // Removing two chips in a row from the same build therefore does not bring the first one
        // back. Attachments that share an id go together.
        bar.onRemoveAttachment = [attachments](const PelyxPromptAttachment& removed) {
            std::vector<PelyxPromptAttachment> kept = attachments.get();
            std::erase_if(kept, [&](const PelyxPromptAttachment& each) { return each.id == removed.id; });
            attachments.set(std::move(kept));
        };
    }
    if (showsAccessory) {
        std::vector<PelyxModelInfo> models;
        // Each model passes through shownModel() before the picker gets it. The selection is bound
        // to the state above, so a choice outlives the rebuild it causes.
        for (const PelyxModelInfo& model : AIDescriptors::promptBarAccessoryModels())
            models.push_back(AIDescriptors::shownModel(model));
        bar.accessory = PelyxModelPicker{
            .models = std::move(models), .selection = modelID.binding(), .style = PelyxModelPickerStyle::menu};
    }
    return bar;
}

ui::View AIThinkingPreview::body(ui::Context& cx) const {
    using namespace ai_preview_hosts;
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Sets nothing but the message, so the bubble keeps its default width and font.
    const PelyxChatBubble question{
        .message = sampleMessage("q1", PelyxChatRole::user, "Which of the two facade options costs less to maintain?"),
    };
    return AISampleLabelled{
        .content = ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().md, {question, indicator})};
}
