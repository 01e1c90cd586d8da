#pragma once

// Comparing UTF-8 text as people expect it sorted.

#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/Foundation/Locale.h"

namespace fnd {

// The order of two texts: negative, zero or positive like strcmp.
//
// localizedStandardCompare sorts as a file browser sorts names: by the current (or given)
// locale's collation, numbers inside the texts by value ("file 2" before "file 10"), letter
// case and width ignored, diacritics significant ("e" < "é" < "f"). Texts that differ only in
// case or width still get a fixed order (by the locale's case-sensitive collation, then by
// bytes), so only identical texts compare equal and sorting is stable. localizedCompare is
// the locale's plain collation (case significant, digits character by character);
// caseInsensitiveCompare compares the simple case folds scalar by scalar, with no locale. All three accept ill-formed UTF-8 (decoded lossily).
int localizedStandardCompare(std::string_view a, std::string_view b);
int localizedStandardCompare(std::string_view a, std::string_view b, const Locale& locale);
int localizedCompare(std::string_view a, std::string_view b, const Locale& locale);
int caseInsensitiveCompare(std::string_view a, std::string_view b);

// A key for sorting many texts by localizedStandardCompare, made once per text instead of
// collating every pair: two keys compare as bytes (std::string's ordering) as their texts
// compare with localizedStandardCompare in the same locale, except that texts differing only
// in case or width get equal keys. Order such ties with localizedStandardCompare when they
// must not stay in their input order.
std::string localizedStandardSortKey(std::string_view text, const Locale& locale);
// The same key appended to `keys` (one buffer for the keys of many texts); returns its length.
std::size_t appendLocalizedStandardSortKey(std::string& keys, std::string_view text, const Locale& locale);

}  // namespace fnd
