#pragma once

// The components' documentation pages: small Markdown files "doc-<component id>.md" in the
// studio bundle, and the block reader that turns a page into headings, paragraphs, bullet
// lists, fenced code and pipe tables. Nothing is cached: the Documentation tab reads and parses
// the page each time it is drawn (pages are a few kilobytes).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PelyxStudioKit/Documentation/MarkdownBlock.h"

namespace StudioDocs {

// The page's text, or none when the bundle has no page for the component or it cannot be read
// as UTF-8 text.
std::optional<std::string> markdown(const std::string& componentID);

// The blocks of a page in reading order. Never fails: every line falls into one block kind.
// Lines break at line feeds only. A line starting with three backticks (not indented) opens or
// closes a fence; a blank line ends a paragraph, list or table; "#" starts a heading (level =
// the number of "#", at most 4); "- " or "* " an item; "|" a table row (separator rows of
// "-", ":" and spaces are dropped; the first remaining row is the header). Consecutive text
// lines join into one paragraph with single spaces. An unclosed fence keeps the rest as code.
std::vector<MarkdownBlock> parse(std::string_view text);

}  // namespace StudioDocs
