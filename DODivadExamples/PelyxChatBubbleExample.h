#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The chat bubble through a fictitious conversation of nine messages: every role, a quote
// and a fenced code block, a tool's JSON answer in the monospaced font, a right-to-left
// question, two messages still arriving and one that failed. Copies and retries are answered
// on a status line inside the screen; nothing reaches the pasteboard.
struct PelyxChatBubbleExample : ui::Component<PelyxChatBubbleExample> {
    static constexpr std::string_view id = "pelyx-chat-bubble";

    PelyxChatBubbleExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string lastCopied_;
    std::int64_t retryCount_;
};
