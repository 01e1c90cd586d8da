/*
 * Measures and cuts text by user-perceived characters. The cut, the remaining count and both
 * counter texts share one counting function and treat a negative limit as 0, so they agree on when
 * the limit is reached.
 */
#include "DODivadForms/PelyxTextLimit.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/Unicode.h"

namespace PelyxTextLimit {

// An "e" followed by a combining accent counts as one character, although it takes several bytes.
int count(const std::string& text) { return static_cast<int>(fnd::graphemeCount(text)); }

std::string clamp(const std::string& text, std::optional<int> limit) {
    if (!limit) return text;
    const int maximum = std::max(0, *limit);
    if (count(text) <= maximum) return text;
    return fnd::graphemePrefix(text, maximum);
}

std::optional<int> remaining(const std::string& text, std::optional<int> limit) {
    if (!limit) return std::nullopt;
    // The result is not raised to 0: 8 characters against a limit of 5 give -3, which tells
    // callers that the text is too long.
    return std::max(0, *limit) - count(text);
}

std::string counterText(const std::string& text, std::optional<int> limit, const fnd::Locale& locale) {
    const fnd::NumberFormat integers = fnd::NumberFormat::number().locale(locale);
    std::string result = integers.format(std::int64_t{count(text)});
    if (limit) result += "/" + integers.format(std::int64_t{std::max(0, *limit)});
    return result;
}

std::string accessibilityLabel(const std::string& text, std::optional<int> limit) {
    if (!limit) return PelyxL10n::format(PelyxL10n::Key::charactersCount, {count(text)});
    return PelyxL10n::format(PelyxL10n::Key::charactersOfLimit, {count(text), std::max(0, *limit)});
}

}  // namespace PelyxTextLimit
