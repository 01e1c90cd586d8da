#include "Platform/Foundation/internal/Icu.h"

#include <functional>
#include <map>

#include "Platform/Foundation/Unicode.h"

namespace fnd::internal {

icu::Locale icuLocale(const std::string& identifier) {
    // Canonicalising takes thousands of instructions, and text code (case mapping, a character
    // at a time) asks for the same few locales over and over; a copy costs a fraction of that.
    thread_local std::map<std::string, icu::Locale, std::less<>> canonical;
    const auto found = canonical.find(identifier);
    if (found != canonical.end()) return found->second;
    return canonical.emplace(identifier, icu::Locale::createCanonical(identifier.c_str())).first->second;
}

icu::Locale icuLocale(const Locale& locale) { return icuLocale(locale.identifier()); }

icu::UnicodeString toIcu(std::string_view text) {
    if (isValidUtf8(text))
        return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string clean = decodeUtf8Lossy(text);
    return icu::UnicodeString::fromUTF8(icu::StringPiece(clean.data(), static_cast<int32_t>(clean.size())));
}

std::string fromIcu(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace fnd::internal
