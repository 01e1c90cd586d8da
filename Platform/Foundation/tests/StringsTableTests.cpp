/*
 * Checks a parser for tables of quoted key and value pairs, from text to lookup. Parsing never
 * fails as a whole: good entries go into the table, bad ones become a list of problems, and the
 * tests look at both. The last test feeds the same entry in both UTF-16 byte orders and malformed
 * UTF-8 without a mark.
 */
#include "Platform/Foundation/StringsTable.h"

#include <gtest/gtest.h>

namespace {

using fnd::StringsTable;

TEST(StringsTableTests, ReadsEntriesCommentsAndEscapes) {
    // C++ takes one level of backslashes, so the parser itself sees escapes such as \n and \U00e9.
    // The pair \UD83D\UDE00 is two surrogates that must join into one character, and octal 101 is
    // 65, the letter A. A key without a value stands for itself, and a repeated key keeps its last
    // value.
    auto table = StringsTable::parse(
        "/* Buttons */\n"
        "\"pelyx.close\" = \"Close\";  // trailing comment\n"
        "\"quote\" = \"Say \\\"hi\\\"\\n\\tnow \\\\ done\";\n"
        "\"unicode\" = \"\\U00e9t\\u00e9 \\UD83D\\UDE00\";\n"
        "\"octal\" = \"\\101\";\n"
        "bare_key = bare.value;\n"
        "\"same\";\n"
        "\"multi\n line\" = \"caf\xC3\xA9\";\n"
        "\"dup\" = \"first\"; \"dup\" = \"second\";\n"
        "\"%lld of %lld\" = \"%1$lld sur %2$lld\";\n");
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_EQ(table.find("pelyx.close"), "Close");
    EXPECT_EQ(table.find("quote"), "Say \"hi\"\n\tnow \\ done");
    EXPECT_EQ(table.find("unicode"), "\u00e9t\u00e9 \U0001F600");
    EXPECT_EQ(table.find("octal"), "A");
    EXPECT_EQ(table.find("bare_key"), "bare.value");
    EXPECT_EQ(table.find("same"), "same");
    EXPECT_EQ(table.find("multi\n line"), "caf\u00e9");
    EXPECT_EQ(table.find("dup"), "second");
    EXPECT_EQ(table.find("%lld of %lld"), "%1$lld sur %2$lld");
    EXPECT_EQ(table.find("missing"), std::nullopt);
}

TEST(StringsTableTests, ABadEntryLosesOnlyItself) {
    // The first and last entries are sound and those between are each broken differently, so
    // finding "f" shows that parsing recovers after every one of them.
    auto table = StringsTable::parse(
        "\"a\" = \"1\";\n"
        "\"b\" = \"no semicolon\"\n"
        "\"c\" = ;\n"
        "\"d\" \"missing equals\";\n"
        "\"e\" = \"unterminated;\n"
        "= \"no key\";\n"
        "\"f\" = \"6\";\n"
        "/* unclosed comment");
    EXPECT_EQ(table.find("a"), "1");
    EXPECT_EQ(table.find("f"), "6");
    EXPECT_EQ(table.size(), 2u);
    ASSERT_EQ(table.problems().size(), 6u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // Lines count from 1.
    EXPECT_EQ(table.problems().front().rfind("line 2:", 0), 0u) << table.problems().front();
}

TEST(StringsTableTests, DecodesUtf16WithAByteOrderMark) {
    std::u16string text = u"\"k\" = \"\u00e9t\u00e9\";";
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    // Writes each unit in both byte orders after its mark: U+00E9 becomes E9 00 in the
    // little-endian text and 00 E9 in the big-endian one.
    for (char16_t unit : text) {
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    EXPECT_EQ(StringsTable::parse(little).find("k"), "\u00e9t\u00e9");
    EXPECT_EQ(StringsTable::parse(big).find("k"), "\u00e9t\u00e9");
    // With no mark the bytes are read as UTF-8, and the invalid one becomes U+FFFD while the entry
    // survives.
    EXPECT_EQ(StringsTable::parse("\"k\" = \"bad \xFF\";").find("k"), "bad \uFFFD");
}

}  // namespace
