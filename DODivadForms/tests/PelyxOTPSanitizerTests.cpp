/*
 * Tests the pure functions behind the code field: cleaning text to ASCII digits, spreading them
 * over boxes, finding the active box, judging completeness and grouping the boxes. No window is
 * needed.
 */
#include "DODivadForms/PelyxOTPSanitizer.h"

#include <gtest/gtest.h>

TEST(PelyxOTPSanitizerTests, KeepsDecimalDigitsOfAnyScriptAsAsciiUpToTheLength) {
    struct Case {
        const char* name;
        std::string text;
        int length;
        std::string clean;
    };
    // Only decimal digits survive, so characters that merely have a numeric value, such as ², Ⅻ or
    // ½, are dropped. A length of 0 or less gives an empty code.
    const Case cases[] = {
        {"spaces and dashes", "12 3-45\t6", 6, "123456"},
        {"letters dropped", "a1b2c3", 6, "123"},
        {"cut at the length", "12345678", 6, "123456"},
        {"Arabic-Indic", "١٢٣", 6, "123"},
        {"full width", "４５６", 6, "456"},
        {"Devanagari", "७८", 6, "78"},
        {"superscript two dropped", "1²3", 6, "13"},
        {"Roman numeral and circled digit dropped", "Ⅻ①9", 6, "9"},
        {"fraction dropped", "½7", 6, "7"},
        {"zero length", "123", 0, ""},
        {"negative length", "123", -2, ""},
        {"empty", "", 6, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PelyxOTPSanitizer::sanitize(c.text, c.length), c.clean) << c.name;
}

TEST(PelyxOTPSanitizerTests, DigitsActiveBoxAndCompletenessFollowTheCleanCode) {
    // The x leaves no gap: 1 and 2 take the first two boxes and the other two stay empty.
    const auto digits = PelyxOTPSanitizer::digits("1x2", 4);
    ASSERT_EQ(digits.size(), 4u);
    EXPECT_EQ(digits[0], '1');
    EXPECT_EQ(digits[1], '2');
    EXPECT_EQ(digits[2], std::nullopt);
    EXPECT_EQ(PelyxOTPSanitizer::activeIndex("12", 6), 2);
    EXPECT_EQ(PelyxOTPSanitizer::activeIndex("123456", 6), std::nullopt);
    EXPECT_TRUE(PelyxOTPSanitizer::isComplete("123456", 6));
    EXPECT_FALSE(PelyxOTPSanitizer::isComplete("12345a", 6));
    EXPECT_FALSE(PelyxOTPSanitizer::isComplete("١٢٣٤٥٦", 6)) << "not yet rewritten to ASCII";
    // The empty text has the length asked for, but a code without digits is never complete.
    EXPECT_FALSE(PelyxOTPSanitizer::isComplete("", 0));
}

TEST(PelyxOTPLayoutTests, OnlySixAndEightDigitCodesSplitInHalves) {
    EXPECT_EQ(PelyxOTPLayout::groupSize(6), 3);
    EXPECT_EQ(PelyxOTPLayout::groupSize(8), 4);
    for (const int length : {0, 1, 4, 5, 7, 9}) EXPECT_EQ(PelyxOTPLayout::groupSize(length), std::nullopt) << length;
}
