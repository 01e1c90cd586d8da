#pragma once

#include <optional>
#include <string>

// Where a message stands: complete (final), streaming (still arriving; its text may change
// on every update) or failed, with an optional free-text reason.
//
// Equal when the cases are equal and, for two failures, both reasons are absent or both are
// present and equal (an absent reason differs from an empty one).
class PelyxChatMessageState {
public:
    enum class Kind { complete, streaming, failed };

    static PelyxChatMessageState complete() { return PelyxChatMessageState(Kind::complete, std::nullopt); }
    static PelyxChatMessageState streaming() { return PelyxChatMessageState(Kind::streaming, std::nullopt); }
    static PelyxChatMessageState failed(std::optional<std::string> reason = std::nullopt) {
        return PelyxChatMessageState(Kind::failed, std::move(reason));
    }

    Kind kind() const { return kind_; }
    bool isComplete() const { return kind_ == Kind::complete; }
    bool isStreaming() const { return kind_ == Kind::streaming; }
    bool isFailed() const { return kind_ == Kind::failed; }
    // The failure's reason; always absent for the other states.
    const std::optional<std::string>& failureReason() const { return reason_; }

    friend bool operator==(const PelyxChatMessageState&, const PelyxChatMessageState&) = default;

private:
    PelyxChatMessageState(Kind kind, std::optional<std::string> reason) : kind_(kind), reason_(std::move(reason)) {}

    Kind kind_;
    std::optional<std::string> reason_;
};
