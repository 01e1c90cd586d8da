#include "Platform/Foundation/internal/Icu.h"

#include "Platform/Foundation/Unicode.h"

namespace fnd::internal {

icu::Locale icuLocale(const std::string& identifier) { return icu::Locale::createCanonical(identifier.c_str()); }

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
