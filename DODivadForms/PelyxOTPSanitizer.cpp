/*
 * Reduces text to the ASCII digits of a code and answers what a row of boxes asks about it. The
 * box contents, the active index and the completeness test all go through sanitize(), so they
 * agree on one count, and nothing is kept between calls.
 */
#include "DODivadForms/PelyxOTPSanitizer.h"

#include <algorithm>

#include "Platform/Foundation/Unicode.h"

namespace PelyxOTPSanitizer {

std::string sanitize(const std::string& text, int length) {
    const std::size_t limit = static_cast<std::size_t>(std::max(0, length));
    std::string result;
    if (text.empty()) return result;
    for (const char32_t scalar : fnd::scalars(text)) {
        // Tested before appending, so a zero length gives an empty result and "12-34" at length 3
        // stops at "123".
        if (result.size() >= limit) break;
        // Only decimal digits (general category Nd): superscripts, circled digits and
        // fractions have digit values too but are not typed as code digits.
        if (!fnd::isDecimalDigit(scalar)) continue;
        if (const auto value = fnd::decimalDigitValue(scalar); value && *value >= 0 && *value <= 9)
            result.push_back(static_cast<char>('0' + *value));
    }
    return result;
}

std::vector<std::optional<char>> digits(const std::string& text, int length) {
    const std::string clean = sanitize(text, length);
    std::vector<std::optional<char>> result(static_cast<std::size_t>(std::max(0, length)));
    for (std::size_t index = 0; index < clean.size(); ++index) result[index] = clean[index];
    return result;
}

std::optional<int> activeIndex(const std::string& text, int length) {
    const int count = static_cast<int>(sanitize(text, length).size());
    // "12 3" at length 6 gives 3; a full code, or a length of 0 or less, has no active box.
    if (count < length) return count;
    return std::nullopt;
}

bool isComplete(const std::string& text, int length) {
    // "12a456" has six bytes but sanitises to "12456", so it is not complete.
    return length > 0 && text.size() == static_cast<std::size_t>(length) && sanitize(text, length) == text;
}

}  // namespace PelyxOTPSanitizer

namespace PelyxOTPLayout {

std::optional<int> groupSize(int length) {
    if (length == 6 || length == 8) return length / 2;
    return std::nullopt;
}

}  // namespace PelyxOTPLayout
