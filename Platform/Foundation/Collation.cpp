#include "Platform/Foundation/Collation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include "Platform/Foundation/Unicode.h"
#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

// standard: file-browser order; plain: the locale's own collation.
enum class Flavor { standard, plain };

// The collation rules of a locale for a flavour. The POSIX locale (LANG=C, C.UTF-8) tailors
// its collation to code point order, where case is a primary difference and every capital
// sorts before every small letter; the file-browser order ignores case under every locale,
// so there it takes the root collation, the one languages without rules of their own use.
icu::Locale collationLocale(const std::string& identifier, Flavor flavor) {
    if (flavor == Flavor::standard && identifier == Locale::posix().identifier()) return icu::Locale::getRoot();
    return internal::icuLocale(identifier);
}

// Collators load rules when created; each thread keeps its own per locale and flavour.
icu::Collator* collator(const std::string& identifier, Flavor flavor) {
    thread_local std::map<std::pair<std::string, Flavor>, std::unique_ptr<icu::Collator>> cache;
    // The keys of a column's texts ask for one collator in turn: the last one answers first.
    thread_local struct {
        std::string identifier;
        Flavor flavor = Flavor::standard;
        icu::Collator* instance = nullptr;
    } last;
    if (last.instance && last.flavor == flavor && last.identifier == identifier) return last.instance;
    auto& entry = cache[{identifier, flavor}];
    if (!entry) {
        UErrorCode status = U_ZERO_ERROR;
        entry.reset(icu::Collator::createInstance(collationLocale(identifier, flavor), status));
        if (U_FAILURE(status) || !entry) {
            entry.reset();
            return nullptr;
        }
        if (flavor == Flavor::standard) {
            // Numbers by value; case and width are tertiary differences, so secondary strength
            // ignores them while keeping accents significant.
            entry->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
            entry->setStrength(icu::Collator::SECONDARY);
        }
    }
    last = {identifier, flavor, entry.get()};
    return entry.get();
}

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

int byteCompare(std::string_view a, std::string_view b) { return sign(a.compare(b)); }

int collate(std::string_view a, std::string_view b, const std::string& identifier, Flavor flavor) {
    icu::Collator* instance = collator(identifier, flavor);
    if (!instance) return byteCompare(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = instance->compare(internal::toIcu(a), internal::toIcu(b), status);
    if (U_FAILURE(status)) return byteCompare(a, b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace

int localizedStandardCompare(std::string_view a, std::string_view b) {
    return localizedStandardCompare(a, b, Locale::current());
}

int localizedStandardCompare(std::string_view a, std::string_view b, const Locale& locale) {
    return collate(a, b, locale.identifier(), Flavor::standard);
}

int localizedCompare(std::string_view a, std::string_view b, const Locale& locale) {
    return collate(a, b, locale.identifier(), Flavor::plain);
}

std::size_t appendLocalizedStandardSortKey(std::string& keys, std::string_view text, const Locale& locale) {
    icu::Collator* instance = collator(locale.identifier(), Flavor::standard);
    // Without a collator the texts compare by bytes, so the text is its own key.
    if (!instance) {
        keys.append(text);
        return text.size();
    }
    // Short ASCII texts, the usual cells of a table, are widened in place: converting
    // through UTF-8 decoding would cost a fifth of the key.
    constexpr std::size_t inlineLength = 64;
    char16_t inlineUnits[inlineLength];
    icu::UnicodeString converted;
    const char16_t* units = inlineUnits;
    int32_t unitCount = int32_t(text.size());
    const bool isShortAscii = text.size() <= inlineLength && std::all_of(text.begin(), text.end(), [](char c) {
                                  return static_cast<unsigned char>(c) < 0x80;
                              });
    if (isShortAscii) {
        std::copy(text.begin(), text.end(), inlineUnits);
    } else {
        converted = internal::toIcu(text);
        units = converted.getBuffer();
        unitCount = converted.length();
    }
    const std::size_t start = keys.size();
    std::size_t room = std::size_t(unitCount) * 2 + 16;
    for (;;) {
        keys.resize(start + room);
        const int32_t length =
            instance->getSortKey(units, unitCount, reinterpret_cast<std::uint8_t*>(keys.data() + start), int32_t(room));
        if (length <= int32_t(room)) {
            // The collator ends its keys with a zero byte; a shorter key is already a prefix without it.
            const std::size_t size = std::size_t(std::max(0, length - 1));
            keys.resize(start + size);
            return size;
        }
        room = std::size_t(length);
    }
}

std::string localizedStandardSortKey(std::string_view text, const Locale& locale) {
    std::string key;
    appendLocalizedStandardSortKey(key, text, locale);
    return key;
}

int caseInsensitiveCompare(std::string_view a, std::string_view b) {
    std::u32string left = scalars(a), right = scalars(b);
    std::size_t count = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        UChar32 x = u_foldCase(static_cast<UChar32>(left[i]), U_FOLD_CASE_DEFAULT);
        UChar32 y = u_foldCase(static_cast<UChar32>(right[i]), U_FOLD_CASE_DEFAULT);
        if (x != y) return x < y ? -1 : 1;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

}  // namespace fnd
