#include "Platform/Foundation/Unicode.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(UnicodeTests, Utf8ValidationRefusesEveryIllFormedShape) {
    const std::pair<std::string, bool> cases[] = {
        {"plain ASCII", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},  // é € 😀
        {"\xC3", false},                                      // truncated
        {"\xC0\xAF", false},                                  // overlong "/"
        {"\xE0\x80\xAF", false},                              // overlong
        {"\xED\xA0\x80", false},                              // surrogate
        {"\xF4\x90\x80\x80", false},                          // above U+10FFFF
        {"\xFF", false},
        {"\x80", false},  // lone continuation
        {std::string("nul\0inside", 10), true},
    };
    for (const auto& [bytes, isValid] : cases) EXPECT_EQ(fnd::isValidUtf8(bytes), isValid) << bytes;
}

TEST(UnicodeTests, LossyDecodingReplacesEachMaximalSubpart) {
    EXPECT_EQ(fnd::decodeUtf8Lossy("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(fnd::decodeUtf8Lossy("a\xFF"
                                   "b"),
              "a\uFFFD"
              "b");
    // A truncated three-byte sequence is one replacement, not two.
    EXPECT_EQ(fnd::decodeUtf8Lossy("\xE2\x82"
                                   "x"),
              "\uFFFDx");
    EXPECT_EQ(fnd::decodeUtf8Lossy("\xC0\xAF"), "\uFFFD\uFFFD");
    EXPECT_EQ(fnd::decodeUtf8Lossy("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
    EXPECT_TRUE(fnd::isValidUtf8(fnd::decodeUtf8Lossy("\xF0\x9F\x98")));
}

TEST(UnicodeTests, ScalarAndUtf16Conversions) {
    std::string text = "a\u00e9\U0001F600";
    EXPECT_EQ(fnd::scalars(text), (std::u32string{U'a', U'\u00e9', U'\U0001F600'}));
    EXPECT_EQ(fnd::encodeUtf8(fnd::scalars(text)), text);
    EXPECT_EQ(fnd::utf16Length(text), 4u);
    EXPECT_EQ(fnd::fromUtf16(fnd::toUtf16(text)), text);
    EXPECT_EQ(fnd::fromUtf16(u"\xD800x"), "\uFFFDx");  // a lone surrogate
    EXPECT_EQ(fnd::encodeUtf8(char32_t(0xD800)), "\uFFFD");
}

TEST(UnicodeTests, GraphemeClustersCountWhatPeopleSeeAsOneCharacter) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"e\u0301", 1},                                     // e + combining acute
        {"\U0001F44D\U0001F3FD", 1},                        // thumbs up, skin tone
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // family joined by ZWJ
        {"\U0001F1EB\U0001F1F7\U0001F1E8\U0001F1E6", 2},    // two flags
        {"\u2764\uFE0F", 1},                                // heart + variation selector
        {"\r\n", 1},
        {"\u0915\u094D\u0937", 1},  // Devanagari conjunct
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(fnd::graphemeCount(text), count) << text;
    EXPECT_EQ(fnd::graphemeCount("a\xFF"), 2u);  // ill-formed bytes count after replacement
}

TEST(UnicodeTests, GraphemePrefixNeverCutsACluster) {
    std::string text = "\U0001F1EB\U0001F1F7e\u0301x";
    EXPECT_EQ(fnd::graphemePrefix(text, 1), "\U0001F1EB\U0001F1F7");
    EXPECT_EQ(fnd::graphemePrefix(text, 2), "\U0001F1EB\U0001F1F7e\u0301");
    EXPECT_EQ(fnd::graphemePrefix(text, 10), text);
    EXPECT_EQ(fnd::graphemePrefix(text, 0), "");
    EXPECT_EQ(fnd::graphemePrefix(text, -3), "");
    EXPECT_EQ(fnd::graphemes("ae\u0301"), (std::vector<std::string>{"a", "e\u0301"}));
}

TEST(UnicodeTests, TrimmingKnowsUnicodeSpacesAndNewlines) {
    EXPECT_EQ(fnd::trimmingWhitespaceAndNewlines(" \t\n\u00a0\u2003 name \u3000\u2028"), "name");
    EXPECT_EQ(fnd::trimmingWhitespace("\n name \n"), "\n name \n");
    EXPECT_EQ(fnd::trimmingWhitespace("\u202f x\t"), "x");
    EXPECT_EQ(fnd::trimmingWhitespaceAndNewlines(" \n "), "");
    EXPECT_EQ(fnd::trimmingWhitespaceAndNewlines("a b"), "a b");
}

TEST(UnicodeTests, CharacterClassesAndDigitsOfAnyScript) {
    EXPECT_TRUE(fnd::isLetter(U'\u00e9'));
    EXPECT_TRUE(fnd::isLetter(U'\u4e2d'));
    EXPECT_FALSE(fnd::isLetter(U'1'));
    EXPECT_TRUE(fnd::isDecimalDigit(U'\u0663'));   // Arabic-Indic three
    EXPECT_FALSE(fnd::isDecimalDigit(U'\u00b2'));  // superscript two is not a decimal digit
    EXPECT_TRUE(fnd::isAlphanumeric(U'\u0301'));
    EXPECT_TRUE(fnd::isPunctuation(U'\u00bf'));
    EXPECT_FALSE(fnd::isPunctuation(U'+'));
    EXPECT_TRUE(fnd::isSymbol(U'+'));
    EXPECT_TRUE(fnd::isSpaceSeparator(U'\u202f'));
    EXPECT_FALSE(fnd::isSpaceSeparator(U'\t'));
    EXPECT_TRUE(fnd::isWhitespace(U'\t'));
    EXPECT_TRUE(fnd::isNewline(U'\u2029'));
    EXPECT_EQ(fnd::decimalDigitValue(U'\u0663'), 3);
    EXPECT_EQ(fnd::decimalDigitValue(U'\uff19'), 9);
    EXPECT_EQ(fnd::decimalDigitValue(U'x'), std::nullopt);
    EXPECT_EQ(fnd::asciiDigits("\u0661\u0662\u0663 \uff14\uff15 \u096f"), "123 45 9");
}

}  // namespace
