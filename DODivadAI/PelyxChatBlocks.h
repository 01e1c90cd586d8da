#pragma once

#include <string_view>
#include <vector>

#include "DODivadAI/PelyxChatBlock.h"

// The reader that cuts a message's text into blocks. It is a line-based subset of Markdown,
// not a Markdown parser: it knows fenced code blocks, quote lines and everything else as
// paragraph text, in one pass over the lines.
//
// - A line whose trimmed form (spaces and tabs removed at both ends) begins with three
//   backticks opens a code block, or closes the open one (whatever follows the backticks on
//   a closing line is dropped). The word after an opening fence is the language, cut to its
//   first 24 user-perceived characters; an unclosed block ends with the text.
// - Inside a code block every line is kept as it stands (indentation, quote markers...).
// - A line whose trimmed form begins with ">" is a quote line: the marker and the white space
//   around the rest are removed; consecutive quote lines form one quote.
// - Every other line, blank ones included, belongs to the current paragraph; a paragraph is
//   emitted without its leading and trailing newline characters, and not at all when that
//   leaves nothing.
//
//   PelyxChatBlocks::parse("Look:\n```swift\nlet a = 1\n```")
//       // paragraph "Look:", code(language "swift", text "let a = 1")
namespace PelyxChatBlocks {

// The blocks of `text` in the order they appear; empty when there is nothing to draw. Pure
// and total.
std::vector<PelyxChatBlock> parse(std::string_view text);

}  // namespace PelyxChatBlocks
