#pragma once

// Unicode helpers for UTF-8 text: validation, scalars, character classes, digits of any
// script, white space, and user-perceived characters (extended grapheme clusters).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fnd {

// --- UTF-8 -------------------------------------------------------------------------------

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// `bytes` decoded as UTF-8 with every ill-formed sequence replaced by U+FFFD (the maximal
// subpart rule, as web browsers decode). Valid input comes back unchanged.
std::string decodeUtf8Lossy(std::string_view bytes);
// The Unicode scalars of UTF-8 text (ill-formed sequences give U+FFFD).
std::u32string scalars(std::string_view text);
// UTF-8 encoding of scalars; surrogates and values above U+10FFFF become U+FFFD.
std::string encodeUtf8(std::u32string_view scalars);
std::string encodeUtf8(char32_t scalar);
// Length in UTF-16 code units (what text engines and IME offsets count).
std::size_t utf16Length(std::string_view text);
// Conversions between UTF-8 and UTF-16 (ill-formed input gives U+FFFD).
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

// --- Character classes (of one scalar, by Unicode general category) ------------------------

bool isLetter(char32_t scalar);          // L*
bool isDecimalDigit(char32_t scalar);    // Nd, any script
bool isAlphanumeric(char32_t scalar);    // L*, M*, N*
bool isPunctuation(char32_t scalar);     // P*
bool isSymbol(char32_t scalar);          // S*
bool isSpaceSeparator(char32_t scalar);  // Zs: U+0020, U+00A0, U+2009, U+202F, U+3000, ...
bool isNewline(char32_t scalar);         // U+000A..U+000D, U+0085, U+2028, U+2029
bool isWhitespace(char32_t scalar);      // Zs and U+0009 (tab), not newlines
bool isWhitespaceOrNewline(char32_t scalar);
// The value 0...9 of a decimal digit of any script ('٣' and '３' give 3), else nullopt.
std::optional<int> decimalDigitValue(char32_t scalar);
// The text with every decimal digit of any script replaced by its ASCII digit.
std::string asciiDigits(std::string_view text);

// --- Trimming ----------------------------------------------------------------------------

std::string trimmingWhitespace(std::string_view text);
std::string trimmingWhitespaceAndNewlines(std::string_view text);

// --- User-perceived characters -----------------------------------------------------------

// The number of extended grapheme clusters: an emoji with modifiers or joiners, a flag, a
// letter with combining marks or a variation selector each count once. Ill-formed UTF-8
// counts after lossy decoding.
std::size_t graphemeCount(std::string_view text);
// The first `count` grapheme clusters (all of the text when it has fewer; "" for count <= 0).
std::string graphemePrefix(std::string_view text, std::ptrdiff_t count);
// The grapheme clusters of the text, in order.
std::vector<std::string> graphemes(std::string_view text);

}  // namespace fnd
