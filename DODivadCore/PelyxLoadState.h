#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// The generic state of something that loads: nothing requested yet, under way, loaded with
// a value, finished with nothing to show, or failed with a message to show the user.
// Two states are equal when they are the same case with equal payloads.
template <class Value>
class PelyxLoadState {
public:
    enum class Case { idle, loading, loaded, empty, failed };

    static PelyxLoadState idle() { return PelyxLoadState(Idle{}); }
    static PelyxLoadState loading() { return PelyxLoadState(Loading{}); }
    static PelyxLoadState loaded(Value value) { return PelyxLoadState(Loaded{std::move(value)}); }
    static PelyxLoadState empty() { return PelyxLoadState(Empty{}); }
    static PelyxLoadState failed(std::string message) { return PelyxLoadState(Failed{std::move(message)}); }

    // Starts idle.
    PelyxLoadState() = default;

    Case kind() const { return static_cast<Case>(state_.index()); }

    // The loaded value; none in every other case.
    std::optional<Value> value() const {
        if (const auto* loaded = std::get_if<Loaded>(&state_)) return loaded->value;
        return std::nullopt;
    }

    // The failure's message; none in every other case.
    std::optional<std::string> failureMessage() const {
        if (const auto* failed = std::get_if<Failed>(&state_)) return failed->message;
        return std::nullopt;
    }

    bool isLoading() const { return kind() == Case::loading; }

    friend bool operator==(const PelyxLoadState&, const PelyxLoadState&) = default;

private:
    struct Idle {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    struct Loading {
        friend bool operator==(const Loading&, const Loading&) = default;
    };
    struct Loaded {
        Value value;
        friend bool operator==(const Loaded&, const Loaded&) = default;
    };
    struct Empty {
        friend bool operator==(const Empty&, const Empty&) = default;
    };
    struct Failed {
        std::string message;
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    using State = std::variant<Idle, Loading, Loaded, Empty, Failed>;

    explicit PelyxLoadState(State state) : state_(std::move(state)) {}

    State state_;
};
