#include "Platform/Foundation/Collation.h"

#include <map>
#include <memory>
#include <unicode/coll.h>
#include <unicode/uchar.h>

#include "Platform/Foundation/Unicode.h"
#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

// standard: file-browser order; tieBreak: the same with case and width significant; plain:
// the locale's own collation.
enum class Flavor { standard, tieBreak, plain };

// Collators load rules when created; each thread keeps its own per locale and flavour.
icu::Collator* collator(const std::string& identifier, Flavor flavor) {
    thread_local std::map<std::pair<std::string, Flavor>, std::unique_ptr<icu::Collator>> cache;
    auto& entry = cache[{identifier, flavor}];
    if (!entry) {
        UErrorCode status = U_ZERO_ERROR;
        entry.reset(icu::Collator::createInstance(internal::icuLocale(identifier), status));
        if (U_FAILURE(status) || !entry) {
            entry.reset();
            return nullptr;
        }
        if (flavor == Flavor::standard) {
            // Numbers by value; case and width are tertiary differences, so secondary strength
            // ignores them while keeping accents significant.
            entry->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
            entry->setStrength(icu::Collator::SECONDARY);
        } else if (flavor == Flavor::tieBreak) {
            entry->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        }
    }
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
    std::string identifier = locale.identifier();
    if (int order = collate(a, b, identifier, Flavor::standard)) return order;
    if (a == b) return 0;
    // Equal but for case or width: still give them a fixed order.
    if (int order = collate(a, b, identifier, Flavor::tieBreak)) return order;
    return byteCompare(a, b);
}

int localizedCompare(std::string_view a, std::string_view b, const Locale& locale) {
    return collate(a, b, locale.identifier(), Flavor::plain);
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
