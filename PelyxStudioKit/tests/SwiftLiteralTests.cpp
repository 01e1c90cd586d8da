/*
 * Pins the exact Swift source text that SwiftLiteral gives for identifiers, enum cases, numbers,
 * colours, strings, indents and bools. The calls are independent of each other and compared with
 * literal text, in a table where many values share one rule.
 */
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadTokens/PelyxRGBA.h"

namespace {

TEST(SwiftLiteralTests, IdentifierAcceptsOnlyAsciiNamesUpTo64Bytes) {
    // The length limit is tried on both sides, with 64 letters and with 65; the é lies outside
    // ASCII and is refused.
    const struct {
        std::string text;
        bool isIdentifier;
    } cases[] = {
        {"_", true},
        {"a1", true},
        {"camelCase_name", true},
        {std::string(64, 'a'), true},
        {"1a", false},
        {"", false},
        {"with-hyphen", false},
        {"caf\u00e9", false},
        {"two words", false},
        {std::string(65, 'a'), false},
    };
    for (const auto& each : cases) EXPECT_EQ(SwiftLiteral::isIdentifier(each.text), each.isIdentifier) << each.text;
}

TEST(SwiftLiteralTests, EnumCaseFallsBackForNamesThatAreNoIdentifier) {
    EXPECT_EQ(SwiftLiteral::enumCase("prominent", "regular"), ".prominent");
    EXPECT_EQ(SwiftLiteral::enumCase("two words", "regular"), ".regular");
}

TEST(SwiftLiteralTests, NumbersAreIntegersOrAtMostFourDecimals) {
    // -0.0 gives "0", but -0.00001 rounded to four decimals keeps its sign as "-0". 1e15 + 0.5
    // keeps its half, since doubles of that size are 0.125 apart. NaN and the infinities become
    // "0".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {42, "42"},
        {-0.0, "0"},
        {-7, "-7"},
        {0.25, "0.25"},
        {1.5, "1.5"},
        {3.14159, "3.1416"},
        {0.1 + 0.2, "0.3"},
        {2.00001, "2"},
        {-0.00001, "-0"},
        {0.00004, "0"},
        {1e12, "1000000000000"},
        {1e15, "1000000000000000"},
        {1e15 + 0.5, "1000000000000000.5"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& each : cases) EXPECT_EQ(SwiftLiteral::number(each.value), each.text) << each.value;
}

TEST(SwiftLiteralTests, ColoursWriteOpacityOnlyWhenNotOpaqueAtEightBits) {
    EXPECT_EQ(SwiftLiteral::color(PelyxRGBA(0, 0, 1, 1)), "Color(red: 0, green: 0, blue: 1)");
    EXPECT_EQ(SwiftLiteral::color(PelyxRGBA(1, 1, 1, 0.5)), "Color(red: 1, green: 1, blue: 1, opacity: 0.5)");
    // 0.999 * 255 is 254.7, which rounds to 255, so no opacity is written; 0.99 gives 252.45,
    // hence 252, and is written. Channels keep three decimals here: 0.12345 becomes 0.123.
    EXPECT_EQ(SwiftLiteral::color(PelyxRGBA(0.2, 0.4, 0.6, 0.999)), "Color(red: 0.2, green: 0.4, blue: 0.6)");
    EXPECT_EQ(SwiftLiteral::color(PelyxRGBA(0.12345, 0, 0, 0.99)),
              "Color(red: 0.123, green: 0, blue: 0, opacity: 0.99)");
}

TEST(SwiftLiteralTests, StringsAreQuotedAndEscaped) {
    EXPECT_EQ(SwiftLiteral::string("Book a visit"), "\"Book a visit\"");
    EXPECT_EQ(SwiftLiteral::string("say \"hi\"\\"), "\"say \\\"hi\\\"\\\\\"");
}

TEST(SwiftLiteralTests, IndentLeavesBlankLinesEmpty) {
    // Two levels are eight spaces, put before the two that "  b" already has.
    EXPECT_EQ(SwiftLiteral::indent("a\n\n  b\n", 2), "        a\n\n          b\n");
    // The \r stays in front of its \n.
    EXPECT_EQ(SwiftLiteral::indent("a\r\nb", 1), "    a\r\n    b");
    // A level below zero adds nothing.
    EXPECT_EQ(SwiftLiteral::indent("a\nb", -1), "a\nb");
    EXPECT_EQ(SwiftLiteral::indent("", 3), "");
}

TEST(SwiftLiteralTests, BoolsAreSwiftKeywords) {
    EXPECT_EQ(SwiftLiteral::bool_(true), "true");
    EXPECT_EQ(SwiftLiteral::bool_(false), "false");
}

}  // namespace
