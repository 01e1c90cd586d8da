/*
 * Describes the chat bubble for the inspector, with a preview built from kit values and a snippet
 * that spells out the matching Swift call. Both switch on the same MessageState, so a new state
 * has to be handled in messageState and again in chatBubbleSnippet. An empty failure reason means
 * no reason in both. The snippet leaves out the state, width and font arguments while their fields
 * hold the plain case.
 */
#include <cmath>

#include "DODivadAI/PelyxChatMessage.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace chat_bubble_descriptor {
namespace {

using SwiftLiteral::string;

// The inspector's plain choice of state. It is separate from PelyxChatMessageState because a
// failed state there also carries an optional reason, which comes from its own field.
enum class MessageState { complete, streaming, failed };

constexpr const char* defaultAnswer =
    "Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.";
// Serves both as the field's default and as the width the snippet leaves out, so the two cannot
// drift apart.
constexpr double defaultWidth = 0.8;

// The option ids are pasted into the snippet after a dot, so each must be the exact Swift case
// name.
const ChoiceKey<PelyxChatRole> role{"role",
                                    StudioKey("Role"),
                                    {{PelyxChatRole::user, "user", StudioKey("User")},
                                     {PelyxChatRole::assistant, "assistant", StudioKey("Assistant")},
                                     {PelyxChatRole::system, "system", StudioKey("System")},
                                     {PelyxChatRole::tool, "tool", StudioKey("Tool")}},
                                    PelyxChatRole::assistant};
const TextKey text{"text", StudioKey("Message"), {.default_ = defaultAnswer, .maxLength = 400}};
const ChoiceKey<MessageState> state{"state",
                                    StudioKey("State"),
                                    {{MessageState::complete, "complete", StudioKey("Complete")},
                                     {MessageState::streaming, "streaming", StudioKey("Streaming")},
                                     {MessageState::failed, "failed", StudioKey("Failed")}}};
const TextKey reason{"reason",
                     StudioKey("Failure reason"),
                     {.default_ = "The connection was interrupted before the end of the answer.", .maxLength = 120}};
const NumberKey width{
    "width", StudioKey("Maximum width"), {.lower = 0.4, .upper = 1, .step = 0.1, .default_ = defaultWidth}};
const ToggleKey monospaced{"monospaced", StudioKey("Monospaced font")};

PelyxChatMessageState messageState(const InspectorValues& values) {
    switch (values[state]) {
        case MessageState::streaming: return PelyxChatMessageState::streaming();
        case MessageState::failed: {
            const std::string why = values[reason];
            // An empty field becomes nullopt rather than an empty string, matching the nil that
            // the snippet writes.
            return PelyxChatMessageState::failed(why.empty() ? std::nullopt : std::optional<std::string>(why));
        }
        case MessageState::complete: break;
    }
    return PelyxChatMessageState::complete();
}

// A failed message gets a callback that does nothing but is not empty, so a check for a set
// callback succeeds. The other states get an empty function, which such a check treats as absent.
ui::View chatBubblePreview(const InspectorValues& values) {
    return AIConversationPreview{
        .message = PelyxChatMessage("1", values[role], values[text], messageState(values)),
        .maxWidthFraction = values[width],
        .usesMonospacedFont = values[monospaced],
        .onRetry = values[state] == MessageState::failed ? std::function<void()>([] {}) : std::function<void()>(),
    };
}

std::string chatBubbleSnippet(const InspectorValues& values) {
    std::vector<std::string> message{"id: \"1\"", "role: ." + role.optionID(values[role]),
                                     "text: " + string(values[text])};
    const std::string why = values[reason];
    switch (values[state]) {
        case MessageState::streaming: message.push_back("state: .streaming"); break;
        case MessageState::failed:
            message.push_back("state: .failed(reason: " + (why.empty() ? std::string("nil") : string(why)) + ")");
            break;
        case MessageState::complete: break;
    }
    // The message call is formatted first and becomes the leading, unlabelled argument of the
    // bubble.
    std::vector<std::string> arguments{SnippetText::callText("PelyxChatMessage", message)};
    // Compared with a tolerance, since a width reached in steps of 0.1 may differ from 0.8 in its
    // last bits. A width of 0.7 is off by about 0.1 and writes maxWidthFraction: 0.7.
    if (std::abs(values[width] - defaultWidth) > 0.001)
        arguments.push_back("maxWidthFraction: " + SwiftLiteral::number(values[width]));
    if (values[monospaced]) arguments.push_back("usesMonospacedFont: true");
    // Follows the same condition as onRetry in the preview. The closure text carries its own
    // indentation, eight spaces for the body and four for the closing brace.
    if (values[state] == MessageState::failed)
        arguments.push_back("onRetry: {\n        // send the message again\n    }");
    return SnippetText::multilineCallText("PelyxChatBubble", arguments);
}

// The failed variant sets state and text but no reason, so the reason field supplies it. The code
// variant sets only the text, whose line breaks, quote mark and fence are part of the message
// itself.
ComponentDescriptor chatBubbleDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-chat-bubble",
        .fields = {role, text, state, reason, width, monospaced},
        .variants =
            {
                {.id = "user",
                 .title = StudioKey("User"),
                 .values = {role(PelyxChatRole::user), text("Can you sum up the Harbour Yard note in two points?")}},
                // Both cut the default answer short, as an answer interrupted mid-sentence.
                {.id = "streaming",
                 .title = StudioKey("Streaming"),
                 .values = {state(MessageState::streaming), text("Occupancy held at 94 % over the quarter. Net rent")}},
                {.id = "failed",
                 .title = StudioKey("Failed"),
                 .values = {state(MessageState::failed), text("Occupancy held at 94 % over the")}},
                {.id = "code",
                 .title = StudioKey("Code and quote"),
                 .values = {text("The note says:\n"
                                 "> Net rent rose 2.1 % over the quarter.\n"
                                 "As a filter:\n"
                                 "```swift\n"
                                 "let growth = rent\n"
                                 "    .change(over: .quarter)\n"
                                 "```")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = chatBubblePreview,
        .snippet = chatBubbleSnippet,
    });
}

}  // namespace
}  // namespace chat_bubble_descriptor

ComponentDescriptor AIDescriptors::chatBubble() { return chat_bubble_descriptor::chatBubbleDescriptor(); }
