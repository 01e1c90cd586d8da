#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

// One check of a text field's text: it passes, or it yields a message in the user's
// language. Lengths count user-perceived characters (grapheme clusters), so "é" typed as
// two code points and a family emoji each count as one.
//
//   PelyxFieldRule::required()                          // kit text "pelyx.field.required"
//   PelyxFieldRule::minLength(8)                        // kit format "pelyx.field.too_short"
//   PelyxFieldRule::predicate("Use a work address", isWorkEmail)
//
// The empty text passes minLength and predicate rules (a predicate is then not called), so
// an optional field is only checked once something is typed; `required` is what refuses an
// empty (or blank) text.
class PelyxFieldRule {
public:
    struct MinLength {
        int count;
        friend bool operator==(const MinLength&, const MinLength&) = default;
    };
    struct MaxLength {
        int count;
        friend bool operator==(const MaxLength&, const MaxLength&) = default;
    };
    struct Predicate {
        std::function<bool(const std::string&)> accepts;
        // A closure cannot be compared: a predicate is the same as no other, so a field
        // checked by one is evaluated whenever its owner is.
        friend bool operator==(const Predicate&, const Predicate&) { return false; }
    };
    struct Required {
        friend bool operator==(const Required&, const Required&) = default;
    };
    using Kind = std::variant<MinLength, MaxLength, Predicate, Required>;

    PelyxFieldRule(Kind kind, std::optional<std::string> message = std::nullopt);

    static PelyxFieldRule required(std::optional<std::string> message = std::nullopt);
    static PelyxFieldRule minLength(int count, std::optional<std::string> message = std::nullopt);
    static PelyxFieldRule maxLength(int count, std::optional<std::string> message = std::nullopt);
    static PelyxFieldRule predicate(std::optional<std::string> message,
                                    std::function<bool(const std::string&)> accepts);

    const Kind& kind() const { return kind_; }
    // The message that replaces the rule's default one (an empty message included).
    const std::optional<std::string>& message() const { return message_; }

    // Nothing when `text` passes, else the rule's own message or its default one.
    std::optional<std::string> message(const std::string& text) const;

    friend bool operator==(const PelyxFieldRule&, const PelyxFieldRule&) = default;

private:
    std::string defaultMessage() const;

    Kind kind_;
    std::optional<std::string> message_;
};
