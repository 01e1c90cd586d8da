#pragma once

// Swift literals for generated source text: strings, identifiers and enumeration cases, numbers,
// booleans, colours, and the indentation of nested code. Every function is pure and independent
// of the user's locale, so the same values always give the same text. Callable from any thread.

#include <string>
#include <string_view>

class PelyxRGBA;

namespace SwiftLiteral {

// A quoted Swift string literal, escaped as the kit's theme exporter escapes its strings.
std::string string(std::string_view text);

// Whether the text can stand as a Swift identifier: 1 to 64 ASCII letters, digits and
// underscores, not starting with a digit. Keywords are not rejected.
bool isIdentifier(std::string_view text);

// "." followed by the name when it is an identifier, else "." followed by the fallback (which
// is taken as given).
std::string enumCase(std::string_view name, std::string_view fallback);

// A Swift number literal: integers below 10^12 in magnitude without a decimal point, anything
// else with at most four decimals and no trailing zeros; non-finite values give "0".
std::string number(double value);

std::string bool_(bool value);

// "Color(red: r, green: g, blue: b)" with components rounded to three decimals, plus
// ", opacity: a" unless the alpha is opaque at 8-bit precision.
std::string color(const PelyxRGBA& color);

// Every non-empty line prefixed by four spaces per level (none for levels of 0 or below);
// blank lines stay empty so they carry no trailing spaces.
std::string indent(std::string_view text, int level);

}  // namespace SwiftLiteral
