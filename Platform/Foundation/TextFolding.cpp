#include "Platform/Foundation/TextFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

bool isWidthVariant(UChar32 c) { return c == 0x3000 || (c >= 0xFF00 && c <= 0xFFEF); }

// Maps full-width forms to their ASCII and half-width forms to their full forms, by the
// compatibility decomposition of just those characters (ligatures, superscripts and the other
// compatibility forms stay as they are).
icu::UnicodeString foldWidth(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString out;
    int32_t i = 0;
    while (i < text.length()) {
        UChar32 c = text.char32At(i);
        if (!isWidthVariant(c)) {
            out.append(c);
            i += U16_LENGTH(c);
            continue;
        }
        int32_t start = i;
        while (i < text.length() && isWidthVariant(text.char32At(i))) i += U16_LENGTH(text.char32At(i));
        out.append(nfkc->normalize(text.tempSubStringBetween(start, i), status));
    }
    return out;
}

// Removes combining marks that attach to a base letter (those with a non-zero combining class:
// accents, cedillas, tildes), keeping the spacing and vowel signs that some scripts need.
icu::UnicodeString removeDiacritics(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString decomposed = nfd->normalize(text, status);
    icu::UnicodeString out;
    for (int32_t i = 0; i < decomposed.length();) {
        UChar32 c = decomposed.char32At(i);
        if (!(u_getCombiningClass(c) != 0 && u_charType(c) == U_NON_SPACING_MARK)) out.append(c);
        i += U16_LENGTH(c);
    }
    return out;
}

bool usesDotlessI(const Locale& locale) {
    std::string language = locale.languageCode();
    return language == "tr" || language == "az";
}

}  // namespace

std::string folded(std::string_view text, FoldingOptions options, const std::optional<Locale>& locale) {
    icu::UnicodeString value = internal::toIcu(text);
    if (contains(options, FoldingOptions::widthInsensitive)) value = foldWidth(value);
    if (contains(options, FoldingOptions::caseInsensitive)) {
        value.foldCase(locale && usesDotlessI(*locale) ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    }
    if (contains(options, FoldingOptions::diacriticInsensitive)) value = removeDiacritics(value);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) value = nfc->normalize(value, status);
    return internal::fromIcu(value);
}

std::string uppercased(std::string_view text, const Locale& locale) {
    icu::UnicodeString value = internal::toIcu(text);
    value.toUpper(internal::icuLocale(locale));
    return internal::fromIcu(value);
}

std::string lowercased(std::string_view text, const Locale& locale) {
    icu::UnicodeString value = internal::toIcu(text);
    value.toLower(internal::icuLocale(locale));
    return internal::fromIcu(value);
}

std::string capitalized(std::string_view text, const Locale& locale) {
    icu::UnicodeString value = internal::toIcu(text);
    value.toTitle(nullptr, internal::icuLocale(locale));
    return internal::fromIcu(value);
}

}  // namespace fnd
