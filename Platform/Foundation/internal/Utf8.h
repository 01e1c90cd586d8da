#pragma once

// UTF-8 decoding shared by the Unicode helpers and the services that validate text.

#include <cstddef>
#include <string>
#include <string_view>

namespace fnd::internal {

constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one scalar at `offset`. Returns the scalar and advances `offset` past it; for an
// ill-formed sequence returns replacementCharacter, sets `isValid` false and advances past its
// maximal subpart (at least one byte).
char32_t decodeScalar(std::string_view bytes, std::size_t& offset, bool& isValid);

void appendUtf8(std::string& out, char32_t scalar);

}  // namespace fnd::internal
