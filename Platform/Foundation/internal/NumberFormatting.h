#pragma once

// The ICU number settings of a NumberFormat, shared by the formatters that show numbers.

#include <functional>
#include <string>

#include <unicode/numberformatter.h>

#include "Platform/Foundation/NumberFormat.h"

namespace fnd {

struct NumberFormatAccess {
    // The settings of `format` (style, precision, grouping, notation, rounding, sign) without
    // a locale.
    static icu::number::UnlocalizedNumberFormatter settings(const NumberFormat& format);
    // A text that identifies the settings, for caching formatters.
    static std::string cacheKey(const NumberFormat& format);
    static const Locale& locale(const NumberFormat& format) { return format.locale_; }
};

namespace internal {

// A localised formatter in `localeIdentifier` for the settings `makeSettings` gives, built
// once per thread and key.
const icu::number::LocalizedNumberFormatter& cachedNumberFormatter(
    const std::string& key, const std::string& localeIdentifier,
    const std::function<icu::number::UnlocalizedNumberFormatter()>& makeSettings);

}  // namespace internal

}  // namespace fnd
