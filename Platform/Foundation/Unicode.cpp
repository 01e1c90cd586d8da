/*
 * Decodes UTF-8 into scalars and builds conversions, character tests, trimming and grapheme
 * splitting on top. Code that needs single characters goes through forEachScalar or scalars(),
 * where ill-formed bytes come out as U+FFFD. The character tests ask ICU for general categories.
 * The grapheme functions first make the text valid, then cut it at the byte offsets found for that
 * same string. One break iterator per thread is kept between calls.
 */
#include "Platform/Foundation/Unicode.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include "Platform/Foundation/internal/Icu.h"
#include "Platform/Foundation/internal/Utf8.h"

namespace fnd {

using internal::appendUtf8;
using internal::decodeScalar;

bool isValidUtf8(std::string_view bytes) {
    std::size_t offset = 0;
    bool isValid = true;
    while (offset < bytes.size()) {
        // A byte below 0x80 is a whole scalar by itself, so it passes without a call to the
        // decoder.
        if (static_cast<unsigned char>(bytes[offset]) < 0x80) {
            ++offset;
            continue;
        }
        decodeScalar(bytes, offset, isValid);
        if (!isValid) return false;
    }
    return true;
}

namespace {

// Calls `visit` with each scalar of the text, U+FFFD for each ill-formed sequence.
template <class Visit>
void forEachScalar(std::string_view bytes, Visit visit) {
    std::size_t offset = 0;
    // The decoder needs the flag, but nothing reads it here: a bad sequence arrives as U+FFFD and
    // the walk goes on.
    bool isValid = true;
    while (offset < bytes.size()) visit(decodeScalar(bytes, offset, isValid));
}

}  // namespace

std::string decodeUtf8Lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    forEachScalar(bytes, [&](char32_t scalar) { appendUtf8(out, scalar); });
    return out;
}

std::u32string scalars(std::string_view text) {
    std::u32string out;
    // A scalar takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    forEachScalar(text, [&](char32_t scalar) { out += scalar; });
    return out;
}

std::string encodeUtf8(std::u32string_view input) {
    std::string out;
    out.reserve(input.size());
    for (char32_t scalar : input) appendUtf8(out, scalar);
    return out;
}

std::string encodeUtf8(char32_t scalar) {
    std::string out;
    appendUtf8(out, scalar);
    return out;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    // Scalars above U+FFFF take a surrogate pair: "a" followed by U+1F600 has length 1 + 2 = 3.
    for (char32_t scalar : scalars(text)) length += scalar > 0xFFFF ? 2 : 1;
    return length;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t scalar : scalars(text)) {
        if (scalar > 0xFFFF) {
            // Splits the 20 bits left after the subtraction into two halves of ten. U+1F600 leaves
            // 0xF600: the high half 0x3D gives 0xD83D and the low half 0x200 gives 0xDE00.
            scalar -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (scalar >> 10));
            out += static_cast<char16_t>(0xDC00 + (scalar & 0x3FF));
        } else {
            out += static_cast<char16_t>(scalar);
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        // A high surrogate forms a pair only with a low one right after it. The length test comes
        // before text[i + 1], which would otherwise be read past the end.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The reverse of the split in toUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
            // = 0x1F600. The extra ++i then skips the low half.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

namespace {

// U_GET_GC_MASK turns the scalar's general category into a single bit, so one mask can join
// several categories and one AND tests them together.
bool inCategories(char32_t scalar, uint32_t mask) { return (U_GET_GC_MASK(static_cast<UChar32>(scalar)) & mask) != 0; }

}  // namespace

bool isLetter(char32_t scalar) { return inCategories(scalar, U_GC_L_MASK); }
bool isDecimalDigit(char32_t scalar) { return inCategories(scalar, U_GC_ND_MASK); }
// Marks count as well, so a combining accent does not end a run of alphanumerics.
bool isAlphanumeric(char32_t scalar) { return inCategories(scalar, U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK); }
bool isPunctuation(char32_t scalar) { return inCategories(scalar, U_GC_P_MASK); }
bool isSymbol(char32_t scalar) { return inCategories(scalar, U_GC_S_MASK); }
bool isSpaceSeparator(char32_t scalar) { return inCategories(scalar, U_GC_ZS_MASK); }

bool isNewline(char32_t scalar) {
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

// Tab is a control character, not a space separator, so it has to be named separately.
bool isWhitespace(char32_t scalar) { return scalar == 0x09 || isSpaceSeparator(scalar); }
bool isWhitespaceOrNewline(char32_t scalar) { return isWhitespace(scalar) || isNewline(scalar); }

std::optional<int> decimalDigitValue(char32_t scalar) {
    if (!isDecimalDigit(scalar)) return std::nullopt;
    int value = u_charDigitValue(static_cast<UChar32>(scalar));
    // ICU reports -1 for a scalar without a digit value.
    if (value < 0 || value > 9) return std::nullopt;
    return value;
}

std::string asciiDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t scalar : scalars(text)) {
        // ASCII digits are already in their final form and skip the lookup. U+0663 has the value 3
        // and becomes '0' + 3 = '3'; other scalars are written back as they are.
        if (scalar >= 0x80) {
            if (auto digit = decimalDigitValue(scalar)) scalar = U'0' + static_cast<char32_t>(*digit);
        }
        appendUtf8(out, scalar);
    }
    return out;
}

namespace {

// Works on scalars because white space such as U+3000 takes several bytes. Text made up only of
// trimmed characters ends with begin == end and gives "".
std::string trimming(std::string_view text, bool (*isTrimmed)(char32_t)) {
    std::u32string all = scalars(text);
    std::size_t begin = 0, end = all.size();
    while (begin < end && isTrimmed(all[begin])) ++begin;
    while (end > begin && isTrimmed(all[end - 1])) --end;
    return encodeUtf8(std::u32string_view(all).substr(begin, end - begin));
}

// Byte offsets of grapheme cluster boundaries in valid UTF-8 text, 0 and text.size() included.
std::vector<std::size_t> graphemeBoundaries(const std::string& text) {
    // The leading 0 is present even for empty text, so callers can take size() - 1 as the cluster
    // count without wrapping below zero.
    std::vector<std::size_t> boundaries{0};
    if (text.empty()) return boundaries;
    UErrorCode status = U_ZERO_ERROR;
    // Creating an iterator loads rules; each thread keeps one.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Over a UTF-8 UText the iterator reports byte offsets into `text`, so they need no conversion
    // from UTF-16 positions.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !iterator) {
        if (utext) utext_close(utext);
        // Without ICU data, fall back to one cluster per scalar.
        std::size_t offset = 0;
        bool isValid = true;
        while (offset < text.size()) {
            decodeScalar(text, offset, isValid);
            boundaries.push_back(offset);
        }
        return boundaries;
    }
    iterator->setText(utext, status);
    // first() stands at 0, which the list already holds, so collecting starts with next().
    iterator->first();
    for (int32_t position = iterator->next(); position != icu::BreakIterator::DONE; position = iterator->next()) {
        boundaries.push_back(static_cast<std::size_t>(position));
    }
    // The iterator works on its own shallow clone of the UText, so this one can be closed. The
    // clone still points at the bytes of `text`, so the iterator must be given new text before it
    // is moved again.
    utext_close(utext);
    return boundaries;
}

// Boundaries are offsets into the string returned here, which can differ in length from the input,
// so callers must cut this string and not their argument.
std::string validated(std::string_view text) { return isValidUtf8(text) ? std::string(text) : decodeUtf8Lossy(text); }

}  // namespace

std::string trimmingWhitespace(std::string_view text) { return trimming(text, isWhitespace); }
std::string trimmingWhitespaceAndNewlines(std::string_view text) { return trimming(text, isWhitespaceOrNewline); }

std::size_t graphemeCount(std::string_view text) { return graphemeBoundaries(validated(text)).size() - 1; }

std::string graphemePrefix(std::string_view text, std::ptrdiff_t count) {
    if (count <= 0) return {};
    std::string clean = validated(text);
    auto boundaries = graphemeBoundaries(clean);
    std::size_t clusters = boundaries.size() - 1;
    // For "abc" the boundaries are 0, 1, 2, 3, so there are 3 clusters: a count of 2 cuts at byte
    // 2, and a count of 3 or more returns everything.
    if (static_cast<std::size_t>(count) >= clusters) return clean;
    return clean.substr(0, boundaries[static_cast<std::size_t>(count)]);
}

std::vector<std::string> graphemes(std::string_view text) {
    std::string clean = validated(text);
    auto boundaries = graphemeBoundaries(clean);
    std::vector<std::string> clusters;
    clusters.reserve(boundaries.size() - 1);
    // Each cluster lies between two neighbouring boundaries, so the loop stops one short of the
    // last.
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        clusters.push_back(clean.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
    }
    return clusters;
}

}  // namespace fnd
