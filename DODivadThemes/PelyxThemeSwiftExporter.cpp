/*
 * Turns a theme into Swift source, built as a list of lines and joined at the end. export_ sends
 * each kind of value through its own printer: free text through stringLiteral, the constant's name
 * through identifier, numbers and colours through number and palette, and the name in the leading
 * comment through headerName. Enumerated values are printed as a dot and their raw value, so those
 * raw values must match the Swift case names. Formatting uses the POSIX locale, which keeps the
 * decimal mark a full stop, and falls back to a fixed text instead of reporting an error.
 */
#include "DODivadThemes/PelyxThemeSwiftExporter.h"

#include <cmath>
#include <set>
#include <vector>

#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/Unicode.h"

namespace {

// Names PelyxTheme already declares as static members: a theme constant takes the suffix
// "Theme" instead.
const std::set<std::string, std::less<>>& reservedConstantNames() {
    // A static member added to PelyxTheme needs its name here too; otherwise a theme with that
    // identifier would be exported as a second declaration of the same name.
    static const std::set<std::string, std::less<>> names{
        "system", "crystal", "obsidian", "aurora", "emerald", "solar", "ocean", "neon", "builtIn", "examples", "named"};
    return names;
}

// Every word the language reserves in declarations, statements, expressions and types:
// none of them compiles as a bare constant name, each does between backticks.
const std::set<std::string, std::less<>>& keywords() {
    // Matching is case-sensitive and identifier() lower-cases the first word: "Self" arrives as
    // self and is found, while "Any" arrives as any and is not.
    static const std::set<std::string, std::less<>> words{
        // declarations
        "associatedtype", "borrowing", "class", "consuming", "deinit", "enum", "extension", "fileprivate", "func",
        "import", "init", "inout", "internal", "let", "nonisolated", "open", "operator", "private", "precedencegroup",
        "protocol", "public", "rethrows", "static", "struct", "subscript", "typealias", "var",
        // statements
        "break", "case", "catch", "continue", "default", "defer", "do", "else", "fallthrough", "for", "guard", "if",
        "in", "repeat", "return", "throw", "switch", "where", "while",
        // expressions and types
        "Any", "as", "await", "false", "is", "nil", "self", "Self", "super", "throws", "true", "try"};
    return words;
}

// The ranges are compared by hand because std::isalnum depends on the C locale and is undefined
// for negative char values, which the bytes of non-ASCII text can be.
bool isAsciiAlphanumeric(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

char lowercased(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

char uppercased(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// Scalars a generated line must not hold raw: C0 controls, DEL and the Unicode line and
// paragraph separators.
bool isControl(char32_t scalar) { return scalar < 0x20 || scalar == 0x7F || scalar == 0x2028 || scalar == 0x2029; }

// Prints a number as a Swift literal: 12.0 gives 12, 0.25 gives 0.25, and infinity or NaN, which
// have no literal form, give 0.
std::string number(double value) {
    if (!std::isfinite(value)) return "0";
    const double whole = std::round(value);  // halves away from zero
    // The 1e9 bound keeps the cast well inside the range of long long; larger whole numbers take
    // the format below, where 1e9 becomes 1e+09. Negative zero passes through here and prints as
    // 0.
    if (whole == value && std::fabs(whole) < 1e9) return std::to_string(static_cast<long long>(whole));
    // Four significant digits are kept, so 0.123456 is written as 0.1235 and the exported value
    // can differ slightly from the theme's.
    return fnd::format("%.4g", {value}, fnd::Locale::posix()).valueOr(std::string("0"));
}

std::string palette(const PelyxPalette& colors) {
    // The empty case is separate because Swift writes an empty dictionary literal as [:], so
    // brackets with nothing between them would not compile.
    if (colors.isEmpty()) return "PelyxPalette()";
    std::string text = "PelyxPalette([\n";
    for (const auto& [role, color] : colors.storage()) {
        text += "            .";
        text += rawValue(role);
        text += ": PelyxRGBA(rgb: ";
        // Six digits with leading zeros keep the red, green and blue pairs in place: 11, 11, 15 is
        // written as 0x0B0B0F.
        text +=
            fnd::format("0x%06X", {static_cast<unsigned>(color.rgb())}, fnd::Locale::posix()).valueOr(std::string());
        if (!color.isOpaque()) text += ", alpha: " + number(color.alpha());
        // Every entry ends with a comma, the last one included, which Swift accepts in a
        // dictionary literal.
        text += "),\n";
    }
    return text + "        ])";
}

// The theme's name made safe for a line comment: no control characters, at most 80
// characters, and no "*/" that could end an enclosing block comment.
std::string headerName(std::string_view name) {
    std::u32string kept;
    for (const char32_t scalar : fnd::scalars(name)) {
        if (!isControl(scalar)) kept.push_back(scalar);
    }
    // The cut is made on whole user-perceived characters, so an accented letter or emoji made of
    // several scalars is never split.
    std::string text = fnd::graphemePrefix(fnd::encodeUtf8(kept), 80);
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text.compare(index, 2, "*/") == 0) {
            result += "* /";
            // The slash has already been written as part of "* /"; the extra step keeps it from
            // being copied a second time.
            ++index;
        } else {
            result += text[index];
        }
    }
    return result;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Line feeds go between entries only, so a text that must end with one needs an empty last
        // entry.
        if (index > 0) text += '\n';
        text += lines[index];
    }
    return text;
}

}  // namespace

std::string PelyxThemeSwiftExporter::stringLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const char32_t scalar : fnd::scalars(text)) {
        switch (scalar) {
            case 0: literal += "\\0"; break;
            case '\t': literal += "\\t"; break;
            case '\n': literal += "\\n"; break;
            case '\r': literal += "\\r"; break;
            case '"': literal += "\\\""; break;
            // Doubling the backslash also keeps Swift from reading an interpolation: a name
            // holding \(x) is printed as \\(x) and stays plain text.
            case '\\': literal += "\\\\"; break;
            default:
                if (isControl(scalar))
                    literal += fnd::format("\\u{%X}", {static_cast<unsigned>(scalar)}, fnd::Locale::posix())
                                   .valueOr(std::string());
                else
                    literal += fnd::encodeUtf8(scalar);
        }
    }
    return literal + "\"";
}

std::string PelyxThemeSwiftExporter::identifier(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // The text is read byte by byte, so each byte of a non-ASCII letter acts as a separator:
    // "café-noir" gives the words caf and noir, then cafNoir.
    for (const char character : text) {
        if (isAsciiAlphanumeric(character)) {
            word += character;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        }
    }
    // The last word has no separator after it when the text ends in a letter or digit, so it is
    // added here.
    if (!word.empty()) words.push_back(std::move(word));
    if (words.empty()) return "customTheme";

    std::string result;
    for (std::size_t index = 0; index < words.size(); ++index) {
        for (std::size_t position = 0; position < words[index].size(); ++position) {
            const char character = words[index][position];
            // Only the first letter of the second and later words is raised and everything else is
            // lowered, so "OCEAN-BLUE" gives oceanBlue.
            result += index > 0 && position == 0 ? uppercased(character) : lowercased(character);
        }
    }
    // Words are never empty, so front() is valid here. A Swift name cannot start with a digit:
    // "2024-dark" becomes theme2024Dark.
    if (result.front() >= '0' && result.front() <= '9') result = "theme" + result;
    // The check looks at the finished name, not the input, so "built-in" is caught as builtIn and
    // becomes builtInTheme.
    if (reservedConstantNames().contains(result)) result += "Theme";
    if (keywords().contains(result)) result = "`" + result + "`";
    return result;
}

std::string PelyxThemeSwiftExporter::export_(const PelyxTheme& theme, const std::optional<std::string>& moduleName) {
    const auto& spacing = theme.spacing;
    const auto& radii = theme.radii;
    const auto& motion = theme.motion;
    const auto& typography = theme.typography;
    // The enumerator default_ is spelled differently from the Swift case, and default is a Swift
    // keyword, so this one value is written by hand with backticks.
    const std::string design =
        theme.typography.design == PelyxFontDesign::default_ ? "`default`" : std::string(rawValue(typography.design));
    const std::string tint = theme.glass.tint ? "." + std::string(rawValue(*theme.glass.tint)) : "nil";

    std::vector<std::string> lines;
    lines.push_back("// Theme \"" + headerName(theme.name) + "\" exported by KV PelyxKit. Edit freely.");
    lines.push_back("import SwiftUI");
    if (moduleName) lines.push_back("import " + *moduleName);
    lines.push_back("");
    lines.push_back("extension PelyxTheme {");
    lines.push_back("    static let " + identifier(theme.id.rawValue) + " = PelyxTheme(");
    lines.push_back("        id: " + stringLiteral(theme.id.rawValue) + ",");
    lines.push_back("        name: " + stringLiteral(theme.name) + ",");
    lines.push_back("        summary: " + stringLiteral(theme.summary) + ",");
    lines.push_back("        appearance: ." + std::string(rawValue(theme.appearance)) + ",");
    // The palette text brings its own line feeds and indentation, so this one entry spans several
    // output lines; its fixed spaces in palette() assume an argument indented by eight.
    lines.push_back("        light: " + palette(theme.light) + ",");
    lines.push_back("        dark: " + palette(theme.dark) + ",");
    lines.push_back("        typography: PelyxTypography(design: ." + design + ", headingWeight: ." +
                    std::string(rawValue(typography.headingWeight)) + ", bodyWeight: ." +
                    std::string(rawValue(typography.bodyWeight)) + "),");
    lines.push_back("        spacing: PelyxSpacing(xxs: " + number(spacing.xxs) + ", xs: " + number(spacing.xs) +
                    ", sm: " + number(spacing.sm) + ", md: " + number(spacing.md) + ", lg: " + number(spacing.lg) +
                    ", xl: " + number(spacing.xl) + ", xxl: " + number(spacing.xxl) + "),");
    lines.push_back("        radii: PelyxRadii(small: " + number(radii.small) + ", medium: " + number(radii.medium) +
                    ", large: " + number(radii.large) + ", extraLarge: " + number(radii.extraLarge) + "),");
    lines.push_back("        motion: PelyxMotion(style: ." + std::string(rawValue(motion.style)) +
                    ", fast: " + number(motion.fast) + ", standard: " + number(motion.standard) +
                    ", slow: " + number(motion.slow) + "),");
    lines.push_back("        density: ." + std::string(rawValue(theme.density)) + ",");
    lines.push_back("        glass: PelyxMaterialTokens(variant: ." + std::string(rawValue(theme.glass.variant)) +
                    ", tint: " + tint + "),");
    // This is the last argument and carries no comma; an argument added after it needs one here.
    lines.push_back(std::string("        hapticsEnabled: ") + (theme.hapticsEnabled ? "true" : "false"));
    lines.push_back("    )");
    lines.push_back("}");
    // The empty entry makes joinedLines finish the file with a line feed.
    lines.push_back("");
    return joinedLines(lines);
}
