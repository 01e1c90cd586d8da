#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DODivadThemes/PelyxTheme.h"

// Prints a theme as Swift source that declares it as a static constant of PelyxTheme, so an
// app can ship it without reading a JSON file. The output is fixed to the character and
// never depends on the user's locale. Pure functions; nothing fails.
namespace PelyxThemeSwiftExporter {

// The whole source file: a header comment, the imports (`import SwiftUI`, then the module
// when one is given), and an extension of PelyxTheme with one static constant; lines end
// with a single line feed, including the last.
std::string export_(const PelyxTheme& theme, const std::optional<std::string>& moduleName = std::nullopt);

// A Swift constant name for any text: ASCII letter-and-digit words in lower camel case
// ("midnight-blue" gives midnightBlue), "theme" before a leading digit, "customTheme" when
// there are no words, "Theme" after a name PelyxTheme already uses ("system" gives
// systemTheme), and backticks around a word the language reserves (`default`, `do`).
std::string identifier(std::string_view text);

// A Swift string literal with its quotation marks: \0 \t \n \r \" \\ for those characters,
// \u{X} for every other control character, DEL and the line and paragraph separators;
// everything else, non-ASCII text included, as it is.
std::string stringLiteral(std::string_view text);

}  // namespace PelyxThemeSwiftExporter
