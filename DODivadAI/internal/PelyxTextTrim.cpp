/*
 * Trims UTF-8 text at both ends by whole scalars and returns a view into the caller's buffer,
 * which must outlive the result.
 */
#include "DODivadAI/internal/PelyxTextTrim.h"

#include <cstddef>

#include "Platform/Foundation/Unicode.h"

namespace pelyx_ai {

namespace {

// The scalar starting at `at` and its length in bytes; ill-formed sequences decode as
// U+FFFD, which belongs to no class trimmed here.
std::pair<char32_t, std::size_t> scalarAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    // The lead byte gives the length. A stray continuation byte or a sequence cut off by the end
    // of the text counts as one ill-formed byte.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) return {U'\uFFFD', 1};
    const std::u32string decoded = fnd::scalars(text.substr(at, length));
    return {decoded.size() == 1 ? decoded.front() : U'\uFFFD', length};
}

// The start of the scalar that ends just before `end`.
std::size_t previousStart(std::string_view text, std::size_t end) {
    // Needs `end` above zero. It steps back over at most three continuation bytes, the most a
    // scalar can have.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return start;
}

template <class Predicate>
std::string_view trimmed(std::string_view text, Predicate trims) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto [scalar, length] = scalarAt(text, begin);
        if (!trims(scalar)) break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = previousStart(text, end);
        const auto [scalar, length] = scalarAt(text, start);
        // The scalar must end exactly at `end`; otherwise the bytes are ill-formed and trimming
        // stops. For "a" plus E2 80 83, start is 1 and 1 + 3 = 4 matches.
        if (start + length != end || !trims(scalar)) break;
        end = start;
    }
    // Text trimmed away entirely leaves `begin` at the end, giving an empty view.
    return text.substr(begin, end - begin);
}

}  // namespace

std::string_view trimmedWhitespace(std::string_view text) {
    return trimmed(text, [](char32_t scalar) { return fnd::isWhitespace(scalar); });
}

std::string_view trimmedNewlines(std::string_view text) {
    return trimmed(text, [](char32_t scalar) { return fnd::isNewline(scalar); });
}

}  // namespace pelyx_ai
