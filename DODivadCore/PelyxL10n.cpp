/*
 * Looks up the kit's texts by raw key in one table of the kit bundle. Formatting and the fallback
 * of the named-language lookup both go through the plain lookup, so a missing entry is handled
 * alike.
 */
#include "DODivadCore/PelyxL10n.h"

#include <algorithm>

#include "DODivadCore/PelyxKitInfo.h"

namespace {

constexpr std::string_view tableName = "PelyxKit";

// A language code names a folder: letters, digits, "-" and "_" only, so no text can lead the
// lookup outside the bundle.
bool isLanguageCode(std::string_view language) {
    // The empty check is needed because all_of is true for an empty range.
    return !language.empty() && std::all_of(language.begin(), language.end(), [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '-' || character == '_';
    });
}

}  // namespace

std::string PelyxL10n::string(Key key) {
    const auto raw = rawValue(key);
    // The raw key is passed twice, as the key to find and as the text to show when it is missing.
    return PelyxKitInfo::bundle().localizedString(raw, raw, tableName);
}

std::string PelyxL10n::format(Key key, std::span<const fnd::FormatArgument> arguments) {
    std::string text = string(key);
    auto filled = fnd::format(text, arguments);
    return filled ? std::move(filled).value() : text;
}

std::string PelyxL10n::format(Key key, std::initializer_list<fnd::FormatArgument> arguments) {
    return format(key, std::span<const fnd::FormatArgument>(arguments.begin(), arguments.size()));
}

std::string PelyxL10n::string(Key key, std::string_view language) {
    const auto& kitBundle = PelyxKitInfo::bundle();
    if (isLanguageCode(language)) {
        // For "fr" this looks for the folder "fr.lproj".
        if (const auto folder = kitBundle.path(language, "lproj")) {
            if (const auto languageBundle = fnd::Bundle::at(*folder)) {
                const auto raw = rawValue(key);
                return languageBundle->localizedString(raw, raw, tableName);
            }
        }
    }
    // A malformed code, a missing folder and a folder that does not open all end here.
    return string(key);
}
