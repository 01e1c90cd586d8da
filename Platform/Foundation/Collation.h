#pragma once

// Comparing UTF-8 text as people expect it sorted.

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

}  // namespace fnd
