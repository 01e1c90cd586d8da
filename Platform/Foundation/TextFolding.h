#pragma once

// Case, diacritic and width folding and locale-aware case mapping of UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Locale.h"

namespace fnd {

// Which differences folding removes; combine with |.
enum class FoldingOptions : unsigned {
    none = 0,
    caseInsensitive = 1,       // full case folding ("Straße" and "STRASSE" fold alike)
    diacriticInsensitive = 2,  // canonical decomposition with combining marks removed ("é" -> "e")
    widthInsensitive = 4,      // compatibility width mapping ("Ａ" -> "A", half-width kana -> full)
};
constexpr FoldingOptions operator|(FoldingOptions a, FoldingOptions b) {
    return static_cast<FoldingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(FoldingOptions set, FoldingOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

// The text with the chosen differences removed, for comparing and searching. With a locale,
// case folding follows its language (Turkish "I" folds to dotless "ı"); without one it is
// the locale-independent Unicode folding. The result is composed (NFC). Ill-formed UTF-8 is
// decoded lossily first.
std::string folded(std::string_view text, FoldingOptions options, const std::optional<Locale>& locale = std::nullopt);

// Case mapping in a locale (full mappings: "ß" upper-cases to "SS"; Turkish "i" to "İ").
std::string uppercased(std::string_view text, const Locale& locale);
std::string lowercased(std::string_view text, const Locale& locale);
// Each word's first letter upper-cased, the rest lower-cased.
std::string capitalized(std::string_view text, const Locale& locale);

}  // namespace fnd
