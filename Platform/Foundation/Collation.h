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
// case and width ignored under every locale, the POSIX one (LANG=C.UTF-8) included, and
// diacritics significant ("e" < "é" < "f"). Texts that differ only in case or width compare
// equal ("Acme" and "acme"): a caller that needs a total order breaks such ties itself (a
// stable sort keeps their input order). localizedCompare is the locale's plain collation
// (case significant, digits character by character); caseInsensitiveCompare compares the
// simple case folds scalar by scalar, with no locale. All three accept ill-formed UTF-8
// (decoded lossily).
int localizedStandardCompare(std::string_view a, std::string_view b);
int localizedStandardCompare(std::string_view a, std::string_view b, const Locale& locale);
int localizedCompare(std::string_view a, std::string_view b, const Locale& locale);
int caseInsensitiveCompare(std::string_view a, std::string_view b);

// A key for sorting many texts by localizedStandardCompare, made once per text instead of
// collating every pair: two keys compare as bytes (std::string's ordering) as their texts
// compare with localizedStandardCompare in the same locale, equal keys for equal texts.
std::string localizedStandardSortKey(std::string_view text, const Locale& locale);
// The same key appended to `keys` (one buffer for the keys of many texts); returns its length.
std::size_t appendLocalizedStandardSortKey(std::string& keys, std::string_view text, const Locale& locale);

}  // namespace fnd
