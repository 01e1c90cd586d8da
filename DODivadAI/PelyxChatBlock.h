#pragma once

#include <optional>
#include <string>
#include <variant>

// One rendered piece of a message's text: a paragraph of ordinary text (possibly several
// lines), a fenced code block (its lines verbatim, with the language word written after the
// opening fence when there was one) or a quote (consecutive quote lines without their
// markers). Equal when the kinds and payloads are equal.
class PelyxChatBlock {
public:
    struct Paragraph {
        std::string text;
        friend bool operator==(const Paragraph&, const Paragraph&) = default;
    };
    struct Code {
        std::optional<std::string> language;
        std::string text;
        friend bool operator==(const Code&, const Code&) = default;
    };
    struct Quote {
        std::string text;
        friend bool operator==(const Quote&, const Quote&) = default;
    };

    static PelyxChatBlock paragraph(std::string text) { return PelyxChatBlock(Paragraph{std::move(text)}); }
    static PelyxChatBlock code(std::optional<std::string> language, std::string text) {
        return PelyxChatBlock(Code{std::move(language), std::move(text)});
    }
    static PelyxChatBlock quote(std::string text) { return PelyxChatBlock(Quote{std::move(text)}); }

    const Paragraph* asParagraph() const { return std::get_if<Paragraph>(&value_); }
    const Code* asCode() const { return std::get_if<Code>(&value_); }
    const Quote* asQuote() const { return std::get_if<Quote>(&value_); }

    friend bool operator==(const PelyxChatBlock&, const PelyxChatBlock&) = default;

private:
    using Value = std::variant<Paragraph, Code, Quote>;
    explicit PelyxChatBlock(Value value) : value_(std::move(value)) {}

    Value value_;
};
