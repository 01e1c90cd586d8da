/*
 * Converts between UTF-8 bytes and single Unicode scalars. decodeScalar reads one scalar and moves
 * the caller's offset, so a caller can loop until the offset reaches the end; appendUtf8 does the
 * reverse. Both put U+FFFD in place of what UTF-8 cannot represent.
 */
#include "Platform/Foundation/internal/Utf8.h"

namespace fnd::internal {

// `offset` must be less than bytes.size(), since the lead byte is read without a check.
char32_t decodeScalar(std::string_view bytes, std::size_t& offset, bool& isValid) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        isValid = true;
        return lead;
    }
    int length;
    char32_t scalar;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        scalar = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        scalar = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        scalar = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF cannot start a sequence. Consuming one
        // byte keeps a decoding loop moving.
        ++offset;
        isValid = false;
        return replacementCharacter;
    }
    std::size_t i = offset + 1;
    for (int k = 1; k < length; ++k, ++i) {
        unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
        // Text that ends early fails here too. For E2 82 41 the offset stops at 41, which is then
        // decoded as a letter of its own.
        if (i >= bytes.size() || byte(i) < lo || byte(i) > hi) {
            // The maximal subpart ends before the first byte that cannot continue it.
            offset = i;
            isValid = false;
            return replacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        scalar = (scalar << 6) | (byte(i) & 0x3F);
    }
    offset = i;
    isValid = true;
    return scalar;
}

void appendUtf8(std::string& out, char32_t scalar) {
    // Replacing surrogates and too large values before choosing a length keeps the output well
    // formed; they come out as EF BF BD.
    if ((scalar >= 0xD800 && scalar <= 0xDFFF) || scalar > 0x10FFFF) scalar = replacementCharacter;
    if (scalar < 0x80) {
        out += static_cast<char>(scalar);
    } else if (scalar < 0x800) {
        out += static_cast<char>(0xC0 | (scalar >> 6));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    } else if (scalar < 0x10000) {
        out += static_cast<char>(0xE0 | (scalar >> 12));
        out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (scalar >> 18));
        out += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    }
}

}  // namespace fnd::internal
