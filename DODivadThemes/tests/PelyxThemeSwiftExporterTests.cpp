/*
 * Tests the export of a theme as Swift source. Exact comparisons fix the layout, number format,
 * header comment, string escapes and constant names. Many checks pick an output line by index, so
 * adding or removing a line in the exporter shifts them all. The last test goes the other way: it
 * reads palettes and numbers back out of the exported text with regular expressions and compares
 * them with the theme, which covers each shipped theme without storing its output.
 */
#include "DODivadThemes/PelyxThemeSwiftExporter.h"

#include <charconv>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"

namespace {

using PelyxThemeSwiftExporter::export_;
using PelyxThemeSwiftExporter::identifier;
using PelyxThemeSwiftExporter::stringLiteral;

// getline drops the line breaks, and the final one does not produce an extra empty entry, so the
// size equals the number of printed lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

// The constant is called systemTheme because PelyxTheme already has a member named system. The
// enum case default is a Swift keyword and therefore stands in backticks. Empty palettes are
// written as PelyxPalette() without brackets.
TEST(PelyxThemeSwiftExporter, ExportsTheSystemThemeCharacterForCharacter) {
    const std::string expected =
        "// Theme \"System\" exported by KV PelyxKit. Edit freely.\n"
        "import SwiftUI\n"
        "import DODivadKit\n"
        "\n"
        "extension PelyxTheme {\n"
        "    static let systemTheme = PelyxTheme(\n"
        "        id: \"system\",\n"
        "        name: \"System\",\n"
        "        summary: \"System colours and accent. The safest choice inside an existing app.\",\n"
        "        appearance: .system,\n"
        "        light: PelyxPalette(),\n"
        "        dark: PelyxPalette(),\n"
        "        typography: PelyxTypography(design: .`default`, headingWeight: .semibold, bodyWeight: .regular),\n"
        "        spacing: PelyxSpacing(xxs: 4, xs: 8, sm: 12, md: 16, lg: 24, xl: 32, xxl: 48),\n"
        "        radii: PelyxRadii(small: 8, medium: 14, large: 22, extraLarge: 30),\n"
        "        motion: PelyxMotion(style: .smooth, fast: 0.15, standard: 0.25, slow: 0.4),\n"
        "        density: .regular,\n"
        "        glass: PelyxMaterialTokens(variant: .regular, tint: nil),\n"
        "        hapticsEnabled: true\n"
        "    )\n"
        "}\n";
    EXPECT_EQ(export_(PelyxTheme::system(), "DODivadKit"), expected);
}

TEST(PelyxThemeSwiftExporter, WritesPalettesOneRolePerLineWithAlphaOnlyWhenTranslucent) {
    PelyxTheme theme("brand", "Brand");
    theme.appearance = PelyxAppearance::dark;
    // The roles are set out of order on purpose: the output must follow the order of the roles,
    // with primary first and focusRing last. An alpha of 0.999 must come out with no alpha
    // argument, as if opaque, and 0x000001 checks that colours keep six digits.
    theme.dark = {{PelyxColorToken::focusRing, PelyxRGBA::fromRgb(0x0A0B0C)},
                  {PelyxColorToken::primary, PelyxRGBA::fromRgb(0xABCDEF, 0.5)},
                  {PelyxColorToken::surface, PelyxRGBA::fromRgb(0x000001, 0.999)}};
    theme.typography = {PelyxFontDesign::monospaced, PelyxFontWeight::bold, PelyxFontWeight::medium};
    // Long fractions are rounded, not cut: 0.123456 becomes 0.1235. The whole number 2 is written
    // without a decimal point.
    theme.motion = {PelyxMotionStyle::bouncy, 0.3333333, 0.123456, 2};
    theme.spacing.md = 16.5;
    theme.density = PelyxDensity::compact;
    theme.glass = {PelyxVariant::clear, PelyxColorToken::textSecondary};
    theme.hapticsEnabled = false;
    const auto lines = linesOf(export_(theme));
    // The system export above has 21 lines. Without the module import that is 20, and the dark
    // palette adds three roles and a closing line, which gives 24.
    ASSERT_EQ(lines.size(), 24u);  // no module import, a four-line dark palette
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[8], "        appearance: .dark,");
    EXPECT_EQ(lines[9], "        light: PelyxPalette(),");
    EXPECT_EQ(lines[10], "        dark: PelyxPalette([");
    EXPECT_EQ(lines[11], "            .primary: PelyxRGBA(rgb: 0xABCDEF, alpha: 0.5),");
    EXPECT_EQ(lines[12], "            .surface: PelyxRGBA(rgb: 0x000001),");
    EXPECT_EQ(lines[13], "            .focusRing: PelyxRGBA(rgb: 0x0A0B0C),");
    EXPECT_EQ(lines[14], "        ]),");
    EXPECT_EQ(lines[15],
              "        typography: PelyxTypography(design: .monospaced, headingWeight: .bold, bodyWeight: .medium),");
    EXPECT_EQ(lines[16], "        spacing: PelyxSpacing(xxs: 4, xs: 8, sm: 12, md: 16.5, lg: 24, xl: 32, xxl: 48),");
    EXPECT_EQ(lines[18], "        motion: PelyxMotion(style: .bouncy, fast: 0.3333, standard: 0.1235, slow: 2),");
    EXPECT_EQ(lines[19], "        density: .compact,");
    EXPECT_EQ(lines[20], "        glass: PelyxMaterialTokens(variant: .clear, tint: .textSecondary),");
    EXPECT_EQ(lines[21], "        hapticsEnabled: false");
}

TEST(PelyxThemeSwiftExporter, WritesNumbersTheSameWayInEveryLocale) {
    // French writes a decimal comma, which inside a Swift argument list would split one number
    // into two arguments.
    fnd::Locale::overrideCurrent("fr_FR");
    PelyxTheme theme("numbers", "Numbers");
    // The exporter does not validate, so the negative radius is written as it is. NaN and infinity
    // have no Swift literal and become 0, and negative zero loses its sign. 999999999 is written
    // in full, while 1e9 switches to 1e+09.
    theme.radii = {-3, 1e9, 0.5, std::numeric_limits<double>::quiet_NaN()};
    theme.spacing.xxs = -0.0;
    theme.spacing.xs = 999999999;
    theme.spacing.sm = std::numeric_limits<double>::infinity();
    const auto lines = linesOf(export_(theme));
    // The override is global, so it is lifted as soon as the text exists and before any check
    // runs; later tests would otherwise inherit it.
    fnd::Locale::overrideCurrent(std::nullopt);
    EXPECT_EQ(lines[12],
              "        spacing: PelyxSpacing(xxs: 0, xs: 999999999, sm: 0, md: 16, lg: 24, xl: 32, xxl: 48),");
    EXPECT_EQ(lines[13], "        radii: PelyxRadii(small: -3, medium: 1e+09, large: 0.5, extraLarge: 0),");
    EXPECT_EQ(lines[14], "        motion: PelyxMotion(style: .smooth, fast: 0.15, standard: 0.25, slow: 0.4),");
}

TEST(PelyxThemeSwiftExporter, KeepsTheHeaderCommentOnOneSafeLine) {
    PelyxTheme theme("comment", "Ends */ here\nand \"quoted\"\u2028");
    const auto lines = linesOf(export_(theme));
    EXPECT_EQ(lines[0], "// Theme \"Ends * / hereand \"quoted\"\" exported by KV PelyxKit. Edit freely.");
    EXPECT_EQ(lines[6], "        name: \"Ends */ here\\nand \\\"quoted\\\"\\u{2028}\",");

    // Only the header is cut, to 80 characters. The name argument must stay complete, or the
    // exported theme would differ from its source.
    const std::string longName(100, 'n');
    theme.name = longName;
    const auto longLines = linesOf(export_(theme));
    EXPECT_EQ(longLines[0], "// Theme \"" + std::string(80, 'n') + "\" exported by KV PelyxKit. Edit freely.");
    EXPECT_EQ(longLines[6], "        name: \"" + longName + "\",");
}

TEST(PelyxThemeSwiftExporter, EscapesStringLiterals) {
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {
        {"", "\"\""},
        {"\t\"\u00e9", "\"\\t\\\"\u00e9\""},
        {std::string("a\0b", 3), "\"a\\0b\""},
        {"\r\n\\", "\"\\r\\n\\\\\""},
        {"\x1b\x7f\x01", "\"\\u{1B}\\u{7F}\\u{1}\""},
        {"\u2028\u2029\u0085", "\"\\u{2028}\\u{2029}\u0085\""},
        {"\\(interpolation)", "\"\\\\(interpolation)\""},
        {"emoji \U0001F468\u200D\U0001F469", "\"emoji \U0001F468\u200D\U0001F469\""},
    };
    for (const auto& c : cases) EXPECT_EQ(stringLiteral(c.text), c.literal) << c.text;
}

TEST(PelyxThemeSwiftExporter, TurnsAnyTextIntoAConstantName) {
    // Anything but ASCII letters and digits separates words. The first word is put in lower case
    // and later ones are capitalised, so "café crème" splits into caf, cr and me and gives
    // cafCrMe. A leading digit gets the prefix theme, and text without usable characters becomes
    // customTheme. Names that PelyxTheme already uses get the suffix Theme. Keywords are matched
    // against the finished name, so do needs backticks but doIt does not.
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"midnight-blue", "midnightBlue"},
        {"dark-OLED-2", "darkOled2"},
        {"2024-spring", "theme2024Spring"},
        {"42", "theme42"},
        {"---", "customTheme"},
        {"", "customTheme"},
        {"caf\u00e9 cr\u00e8me", "cafCrMe"},
        {"ocean-2", "ocean2"},
        {"system", "systemTheme"},
        {"built-in", "builtInTheme"},
        {"named", "namedTheme"},
        {"System", "systemTheme"},
        {"default", "`default`"},
        {"self", "`self`"},
        {"true", "`true`"},
        {"in", "`in`"},
        // Every other reserved word of the language must be escaped too, or the export does not compile.
        {"do", "`do`"},
        {"while", "`while`"},
        {"try", "`try`"},
        {"is", "`is`"},
        {"guard", "`guard`"},
        {"repeat", "`repeat`"},
        {"as", "`as`"},
        {"break", "`break`"},
        {"continue", "`continue`"},
        {"defer", "`defer`"},
        {"where", "`where`"},
        {"throw", "`throw`"},
        {"throws", "`throws`"},
        {"catch", "`catch`"},
        {"super", "`super`"},
        {"deinit", "`deinit`"},
        {"subscript", "`subscript`"},
        {"typealias", "`typealias`"},
        {"associatedtype", "`associatedtype`"},
        {"fallthrough", "`fallthrough`"},
        {"inout", "`inout`"},
        {"fileprivate", "`fileprivate`"},
        {"rethrows", "`rethrows`"},
        {"precedencegroup", "`precedencegroup`"},
        {"await", "`await`"},
        // Words reserved only in particular places stay bare.
        {"get", "get"},
        {"set", "set"},
        {"some", "some"},
        {"type", "type"},
        {"do-it", "doIt"},
    };
    for (const auto& c : cases) EXPECT_EQ(identifier(c.text), c.name) << c.text;
}

// The numbers and colours of an exported theme, read back from its text.
struct ExportedTokens {
    // Keyed by "light" and "dark". A palette that is exported empty still has an entry.
    std::map<std::string, PelyxPalette> palettes;
    std::map<std::string, double> numbers;  // "spacing.md", "motion.slow", ...
};

// from_chars ignores the locale, unlike strtod, so the result does not depend on the machine's
// settings. Text that is not a number leaves the value at 0.
double parsedNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ExportedTokens readBack(const std::string& source) {
    ExportedTokens tokens;
    // The bracket is optional, so the pattern finds both the empty form PelyxPalette() and the
    // opening line of a filled palette.
    const std::regex paletteStart(R"(^        (light|dark): PelyxPalette\(\[?)");
    const std::regex colour(R"(^            \.(\w+): PelyxRGBA\(rgb: 0x([0-9A-F]{6})(?:, alpha: ([^)]+))?\),$)");
    const std::regex group(R"(^        (spacing|radii|motion): \w+\((.*)\),$)");
    // The value must start with a digit or a minus sign. In "style: .smooth, fast: 0.15" the style
    // is therefore passed over, and only fast is collected.
    const std::regex argument(R"((\w+): (-?[0-9][0-9.e+-]*))");
    // Remembers which palette the colour lines that follow belong to, as those lines name only
    // their role.
    std::string palette;
    for (const auto& line : linesOf(source)) {
        std::smatch match;
        if (std::regex_search(line, match, paletteStart)) {
            palette = match[1];
            // The bare subscript is there for its side effect: it creates the entry, so that at()
            // in the test below also finds a palette without colours.
            tokens.palettes[palette];
        } else if (std::regex_match(line, match, colour)) {
            const auto role = fromRawValue<PelyxColorToken>(match[1].str());
            // The exporter leaves alpha out for opaque colours, so a missing group means 1.
            const double alpha = match[3].matched ? parsedNumber(match[3]) : 1;
            tokens.palettes[palette].set(role.value(), PelyxRGBA::fromRgb(std::stoul(match[2], nullptr, 16), alpha));
        } else if (std::regex_match(line, match, group)) {
            // Must be a named copy: the regex iterators point into this string for the whole loop,
            // and a temporary would be gone after the first step.
            const std::string arguments = match[2];
            for (std::sregex_iterator it(arguments.begin(), arguments.end(), argument), end; it != end; ++it)
                tokens.numbers[match[1].str() + "." + (*it)[1].str()] = parsedNumber((*it)[2]);
        }
    }
    return tokens;
}

TEST(PelyxThemeSwiftExporter, EveryShippedThemeReadsBackToTheSameTokens) {
    for (const auto* list : {&PelyxTheme::builtIn(), &PelyxTheme::examples()}) {
        for (const auto& theme : *list) {
            SCOPED_TRACE(theme.id.rawValue);
            const auto tokens = readBack(export_(theme, "DODivadKit"));
            // at() throws when the palette line was not recognised, so a changed layout fails the
            // test instead of passing as an empty palette.
            EXPECT_EQ(tokens.palettes.at("light"), theme.light);
            EXPECT_EQ(tokens.palettes.at("dark"), theme.dark);
            // Seven spacings, four radii and three durations make 14 entries. Comparing whole maps
            // also catches a number that is missing from the export or has been added to it.
            // Equality is exact, so a shipped value with more decimals than the exporter writes
            // would fail here.
            const std::map<std::string, double> expected{
                {"spacing.xxs", theme.spacing.xxs},
                {"spacing.xs", theme.spacing.xs},
                {"spacing.sm", theme.spacing.sm},
                {"spacing.md", theme.spacing.md},
                {"spacing.lg", theme.spacing.lg},
                {"spacing.xl", theme.spacing.xl},
                {"spacing.xxl", theme.spacing.xxl},
                {"radii.small", theme.radii.small},
                {"radii.medium", theme.radii.medium},
                {"radii.large", theme.radii.large},
                {"radii.extraLarge", theme.radii.extraLarge},
                {"motion.fast", theme.motion.fast},
                {"motion.standard", theme.motion.standard},
                {"motion.slow", theme.motion.slow},
            };
            EXPECT_EQ(tokens.numbers, expected);
        }
    }
}

}  // namespace
