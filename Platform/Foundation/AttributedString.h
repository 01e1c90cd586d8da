#pragma once

// fnd::AttributedString: text as runs carrying inline presentation attributes.

#include <optional>
#include <string>
#include <vector>

namespace fnd {

// Inline presentation of a run; combine with |.
enum class InlinePresentation : unsigned {
    none = 0,
    emphasized = 1,          // italic
    stronglyEmphasized = 2,  // bold
    code = 4,                // monospaced code span
    lineBreak = 8,           // a hard line break (the run's text is "\n")
    softBreak = 16,          // a soft line break inside a block (the run's text is " ")
};
constexpr InlinePresentation operator|(InlinePresentation a, InlinePresentation b) {
    return static_cast<InlinePresentation>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(InlinePresentation set, InlinePresentation option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

// The block a run belongs to, when block structure was interpreted.
struct BlockIntent {
    enum class Kind { paragraph, heading, listItem, blockQuote, codeBlock, thematicBreak };
    Kind kind = Kind::paragraph;
    int level = 0;               // heading level 1...6, list nesting depth from 1
    std::optional<int> ordinal;  // the number of an ordered list item
    int identity = 0;            // runs with the same identity belong to one block
    friend bool operator==(const BlockIntent&, const BlockIntent&) = default;
};

// A run of text with the same attributes.
struct AttributedRun {
    std::string text;  // UTF-8
    InlinePresentation presentation = InlinePresentation::none;
    std::optional<std::string> link;  // the destination of a link, as written
    std::optional<BlockIntent> block;
    friend bool operator==(const AttributedRun&, const AttributedRun&) = default;
};

// Text as a list of runs. Neighbouring runs with equal attributes are merged as they are
// appended, so equal texts with equal attributes compare equal.
class AttributedString {
public:
    AttributedString() = default;
    // Plain text with no attributes.
    explicit AttributedString(std::string text);

    void append(AttributedRun run);
    const std::vector<AttributedRun>& runs() const noexcept { return runs_; }
    // The text of all runs, concatenated.
    std::string characters() const;
    bool empty() const noexcept { return runs_.empty(); }

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    std::vector<AttributedRun> runs_;
};

}  // namespace fnd
