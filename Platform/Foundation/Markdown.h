#pragma once

// Reading Markdown text into an attributed string.

#include <string_view>

#include "Platform/Foundation/AttributedString.h"

namespace fnd {

// What the Markdown reader interprets.
enum class MarkdownSyntax {
    // Inline syntax only: emphasis, strong emphasis, code spans, links and autolinks,
    // backslash escapes and entities. Block syntax ("# ", "> ", "- ", "1. ", fences,
    // indentation) stays as written; each line break with the white space around it becomes
    // one space, and the ends are trimmed.
    inlineOnly,
    // As inlineOnly, but every character of white space and every line break is kept as
    // written (line breaks are plain "\n" text).
    inlineOnlyPreservingWhitespace,
    // Blocks too: paragraphs, headings, lists, quotes, code blocks and thematic breaks
    // become runs tagged with a BlockIntent, blocks separated by "\n".
    full,
};

// Reads Markdown into runs of text with bold, italic, code and link attributes.
//
//   fnd::parseMarkdown("Use **bold** and `code`", MarkdownSyntax::inlineOnlyPreservingWhitespace)
//
// Never fails: any input gives an attributed string. Ill-formed UTF-8 or input the reader
// cannot represent falls back to the text itself, plain (ill-formed bytes replaced by U+FFFD).
// Raw HTML is kept as literal text, never interpreted. Thread-safe.
AttributedString parseMarkdown(std::string_view markdown,
                               MarkdownSyntax syntax = MarkdownSyntax::inlineOnlyPreservingWhitespace);

}  // namespace fnd
