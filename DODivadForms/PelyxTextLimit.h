#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"

// The arithmetic of a text limit and its counter, in user-perceived characters (grapheme
// clusters): a cut never splits a character and never leaves invalid UTF-8. A negative
// limit counts as 0.
namespace PelyxTextLimit {

// The number of characters of `text`.
int count(const std::string& text);
// `text` cut to its first max(0, limit) characters; unchanged without a limit or when it fits.
std::string clamp(const std::string& text, std::optional<int> limit);
// max(0, limit) minus the count (negative when the text is longer); nothing without a limit.
std::optional<int> remaining(const std::string& text, std::optional<int> limit);
// "12" without a limit, "12/30" with one, the numbers written in `locale` ("1,234").
std::string counterText(const std::string& text, std::optional<int> limit, const fnd::Locale& locale);
// What the counter speaks: the kit format "pelyx.characters_count" (count) without a limit,
// else "pelyx.characters_of_limit" (count, limit).
std::string accessibilityLabel(const std::string& text, std::optional<int> limit);

}  // namespace PelyxTextLimit
