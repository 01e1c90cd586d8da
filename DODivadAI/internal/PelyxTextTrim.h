#pragma once

// Trimming without copying, for the block reader's per-line work on long messages.

#include <string_view>

namespace pelyx_ai {

// `text` without leading and trailing spaces, tabs and other space separators (Zs);
// newline characters stay.
std::string_view trimmedWhitespace(std::string_view text);
// `text` without leading and trailing newline characters (U+000A to U+000D, U+0085, U+2028,
// U+2029); spaces and tabs stay.
std::string_view trimmedNewlines(std::string_view text);

}  // namespace pelyx_ai
