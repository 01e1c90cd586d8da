#pragma once

// Bridges between fnd types and ICU, shared by the ICU-backed services.

#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "Platform/Foundation/Locale.h"

namespace fnd::internal {

icu::Locale icuLocale(const Locale& locale);
icu::Locale icuLocale(const std::string& identifier);
// UTF-8 to ICU text; ill-formed bytes become U+FFFD.
icu::UnicodeString toIcu(std::string_view text);
std::string fromIcu(const icu::UnicodeString& text);

}  // namespace fnd::internal
