/*
 * Lays out a fixed conversation as chat bubbles with a status line below them. The messages never
 * change; what changes is held in two state slots, the last copy notice and the number of retries.
 * Each bubble gets the same two callbacks, which write those slots, and the status line reads both
 * when the body runs.
 */
#include "DODivadExamples/PelyxChatBubbleExample.h"

#include <vector>

#include "DODivadAI/PelyxChatBubble.h"
#include "DODivadAI/PelyxChatMessage.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxChatBubbleExample>);

namespace {

// A tool's answer whose last key has no space to break at, so it must wrap inside the bubble.
constexpr const char* toolResult =
    "{\n"
    "  \"tool\": \"sample_lookup\",\n"
    "  \"rows\": 3,\n"
    "  \"a_very_long_key_without_any_space_to_test_wrapping_inside_the_bubble\": true\n"
    "}";

// A paragraph, a quote, a paragraph and a fenced block of code, for the bubble's block reader.
constexpr const char* quotedAnswer =
    "The note says:\n"
    "> Demand stayed steady over the quarter.\n"
    "As a filter:\n"
    "```swift\n"
    "let steady = notes.filter { $0.demand == .steady }\n"
    "```";

// The order here is the order on screen. The ids are what `ForEach` tells the bubbles apart by, so
// an added message needs one of its own, as "4b" has between "4" and "5"; they need not count up.
// The streaming message with empty text is an answer of which nothing has arrived yet.
const std::vector<PelyxChatMessage>& sampleConversation() {
    using enum PelyxChatRole;
    static const std::vector<PelyxChatMessage> messages{
        {"1", system, "Sample data — this conversation is fictitious."},
        {"2", user, "Can you summarise the sample quarterly note in two sentences? 🙂"},
        {"3", assistant,
         "Certainly. The sample note reports steady demand and a slightly lower margin. It expects the next quarter to "
         "look similar, with one new product line."},
        {"4", tool, toolResult},
        {"4b", assistant, quotedAnswer},
        {"5", user, "هل يمكنك كتابة الخلاصة بالعربية؟"},
        // Cut off in the middle of a word, as a streamed answer is.
        {"6", assistant, "The sample answer is still being writ", PelyxChatMessageState::streaming()},
        {"7", assistant, "", PelyxChatMessageState::streaming()},
        {"8", assistant, "A partial sample answer that stopped.",
         PelyxChatMessageState::failed("Sample failure: the connection was interrupted.")},
    };
    return messages;
}

}  // namespace

// The notice is resolved to plain text at once, because the slot it seeds later holds finished
// sentences, not lookup keys.
PelyxChatBubbleExample::PelyxChatBubbleExample()
    : lastCopied_(ui::Text(ui::LocalizedStringKey{"Nothing copied yet"}).plainText()), retryCount_(0) {}

ui::View PelyxChatBubbleExample::body(ui::Context& cx) const {
    const auto lastCopied = cx.state("lastCopied", lastCopied_);
    const auto retryCount = cx.state("retryCount", retryCount_);

    // Copies stay inside the screen: the bubble leaves the pasteboard alone when given this.
    const auto copy = [lastCopied](const std::string& text) {
        // Counts characters as a reader sees them, not bytes: the emoji in the sample question
        // takes four bytes in UTF-8 but adds one to the count. The cast matches the "%lld"
        // placeholder.
        const auto characters = static_cast<long long>(fnd::graphemeCount(text));
        lastCopied.set(
            ui::localizedFormat("Copied %lld characters (kept inside the example)", {characters}).plainText());
    };
    // A retry is only counted. The failed message is constant sample data, so its bubble stays
    // failed.
    const auto retry = [retryCount] { retryCount.set(retryCount.get() + 1); };

    // The callbacks are captured by value, so building a bubble does not rely on this call's
    // locals.
    const ui::View bubbles = ui::ForEach(
        sampleConversation(), [](const PelyxChatMessage& message) { return message.id(); },
        [copy, retry](const PelyxChatMessage& message) {
            // Only the tool's answer is set in the monospaced font, while block reading is on for
            // every role.
            return ui::View(PelyxChatBubble{.message = message,
                                            .maxWidthFraction = 0.8,
                                            .usesMonospacedFont = message.role == PelyxChatRole::tool,
                                            .rendersBlocks = true,
                                            .onCopy = copy,
                                            .onRetry = retry});
        });
    // The notice goes in through "%@" as text already put together; only the sentence around it is
    // a format key.
    const ui::View status = ui::View(ui::localizedFormat("%@ · retried %lld times",
                                                         {lastCopied.get(), static_cast<long long>(retryCount.get())}))
                                .font(ui::Font::caption)
                                .foregroundStyle(ui::ShapeStyle::secondary);

    // The status line is the last row of the stack, so it scrolls with the bubbles. The background
    // is set on the scroll view from outside and stays in place.
    return ui::View(ui::ScrollView(
                        ui::View(ui::LazyVStack(ui::HorizontalAlignment::center, 12, {bubbles, status})).padding()))
        .background(ui::Color::windowBackground);
}
