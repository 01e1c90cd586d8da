#pragma once

#include <string>

// Why a debounced search produced no result: it was cancelled (never reported to anyone), or
// its wait or its work failed with a readable message.
struct PelyxSearchError {
    enum class Kind { cancelled, failed };

    Kind kind = Kind::failed;
    std::string message;

    static PelyxSearchError cancellation() { return {Kind::cancelled, {}}; }
    static PelyxSearchError failure(std::string message) { return {Kind::failed, std::move(message)}; }
    bool isCancellation() const { return kind == Kind::cancelled; }

    friend bool operator==(const PelyxSearchError&, const PelyxSearchError&) = default;
};
