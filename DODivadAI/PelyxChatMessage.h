#pragma once

#include <string>

#include "DODivadAI/PelyxChatMessageState.h"
#include "DODivadAI/PelyxChatRole.h"

// One message of a conversation with an assistant. The identity is fixed; the role, the raw
// text (which may hold code fences and quote lines) and the state may change afterwards, so a
// caller can grow a streaming message and then mark it complete or failed. Equal field by
// field.
//
//   PelyxChatMessage message("m1", PelyxChatRole::assistant, "Here is the summary");
//   message.state = PelyxChatMessageState::streaming();
class PelyxChatMessage {
    std::string id_;

public:
    PelyxChatMessage(std::string id, PelyxChatRole role, std::string text,
                     PelyxChatMessageState state = PelyxChatMessageState::complete())
        : id_(std::move(id)), role(role), text(std::move(text)), state(std::move(state)) {}

    // The stable identity of the message in a list.
    const std::string& id() const { return id_; }

    PelyxChatRole role;
    std::string text;
    PelyxChatMessageState state;

    friend bool operator==(const PelyxChatMessage&, const PelyxChatMessage&) = default;
};
