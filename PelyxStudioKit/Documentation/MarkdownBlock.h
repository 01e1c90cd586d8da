#pragma once

// One block of a component's documentation page: a heading (level 1 to 4), a paragraph, a
// bullet list, a fenced code block kept exactly as written, or a pipe table with its header
// and body rows. Texts other than code still hold their inline Markdown (emphasis, code spans,
// links), which the documentation view renders. Equal when the cases and all values are.

#include <string>
#include <variant>
#include <vector>

class MarkdownBlock {
public:
    struct Heading {
        int level = 1;
        std::string text;
        friend bool operator==(const Heading&, const Heading&) = default;
    };
    struct Paragraph {
        std::string text;
        friend bool operator==(const Paragraph&, const Paragraph&) = default;
    };
    struct Bullets {
        std::vector<std::string> items;
        friend bool operator==(const Bullets&, const Bullets&) = default;
    };
    struct Code {
        std::string text;
        friend bool operator==(const Code&, const Code&) = default;
    };
    struct Table {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
        friend bool operator==(const Table&, const Table&) = default;
    };
    using Value = std::variant<Heading, Paragraph, Bullets, Code, Table>;

    MarkdownBlock(Value value) : block(std::move(value)) {}

    static MarkdownBlock heading(int level, std::string text) { return MarkdownBlock(Heading{level, std::move(text)}); }
    static MarkdownBlock paragraph(std::string text) { return MarkdownBlock(Paragraph{std::move(text)}); }
    static MarkdownBlock bullets(std::vector<std::string> items) { return MarkdownBlock(Bullets{std::move(items)}); }
    static MarkdownBlock code(std::string text) { return MarkdownBlock(Code{std::move(text)}); }
    static MarkdownBlock table(std::vector<std::string> header, std::vector<std::vector<std::string>> rows) {
        return MarkdownBlock(Table{std::move(header), std::move(rows)});
    }

    const Value& value() const { return block; }

    friend bool operator==(const MarkdownBlock&, const MarkdownBlock&) = default;

private:
    Value block;
};
