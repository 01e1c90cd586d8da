/*
 * Writes C++ values as fragments of Swift source and indents finished blocks of code. Colours are
 * built from the number form, enum cases pass through the identifier test, and string literals are
 * left to the theme exporter.
 */
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "DODivadTokens/PelyxRGBA.h"

namespace SwiftLiteral {
namespace {

constexpr std::size_t maximumIdentifierBytes = 64;

bool isASCIILetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isASCIIDigit(char character) { return character >= '0' && character <= '9'; }

// Rounds to three decimals, halves away from zero, as the colour literals show components.
double roundedToThousandths(double component) { return std::round(component * 1000.0) / 1000.0; }

}  // namespace

bool isIdentifier(std::string_view text) {
    if (text.empty() || text.size() > maximumIdentifierBytes) return false;
    // The loop below accepts digits anywhere, so this test is what refuses a leading one: "2col"
    // fails and "_2col" passes.
    if (!isASCIILetter(text.front()) && text.front() != '_') return false;
    for (const char character : text) {
        if (!isASCIILetter(character) && !isASCIIDigit(character) && character != '_') return false;
    }
    return true;
}

// The fallback is written without a test, so callers must pass a valid case name.
std::string enumCase(std::string_view name, std::string_view fallback) {
    std::string text(1, '.');
    text += isIdentifier(name) ? name : fallback;
    return text;
}

std::string number(double value) {
    // Infinities and NaN have no Swift numeric literal.
    if (!std::isfinite(value)) return "0";
    // The bound keeps the cast well inside the 64-bit range. 12.0 gives "12", and negative zero
    // gives "0".
    if (value == std::round(value) && std::fabs(value) < 1e12) return std::to_string(static_cast<std::int64_t>(value));
    // Fixed notation with four decimals; to_chars ignores the C locale, so the decimal point is
    // always "." and there is no grouping.
    char buffer[400];
    // The largest double has 309 digits before the point; with sign, point and four decimals it
    // still fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    // Stripping zeros stops at the point, so zeros of the whole part survive: 0.5 goes from
    // "0.5000" to "0.5", and 1e12 from "1000000000000.0000" to "1000000000000".
    std::string text(buffer, result.ptr);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string bool_(bool value) { return value ? "true" : "false"; }

std::string string(std::string_view text) { return PelyxThemeSwiftExporter::stringLiteral(text); }

std::string color(const PelyxRGBA& color) {
    std::string text = "Color(red: " + number(roundedToThousandths(color.red())) +
                       ", green: " + number(roundedToThousandths(color.green())) +
                       ", blue: " + number(roundedToThousandths(color.blue()));
    // Opaque at 8-bit precision (alpha x 255 rounds to 255) writes no opacity.
    if (std::round(color.alpha() * 255.0) == 255.0) return text + ")";
    // Alpha 0.999 scales to 254.745 and counts as opaque; 0.998 scales to 254.49 and is written as
    // 0.998.
    return text + ", opacity: " + number(roundedToThousandths(color.alpha())) + ")";
}

std::string indent(std::string_view text, int level) {
    // A zero or negative level adds nothing.
    const std::string prefix(level > 0 ? static_cast<std::size_t>(level) * 4 : 0, ' ');
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Empty lines stay empty, so no trailing spaces appear.
        if (!line.empty()) result += prefix;
        result += line;
        // The last piece gets no line feed, so the text keeps its number of line feeds, and one
        // that ends in a line feed still does.
        if (end == std::string_view::npos) break;
        result += '\n';
        start = end + 1;
    }
    return result;
}

}  // namespace SwiftLiteral
