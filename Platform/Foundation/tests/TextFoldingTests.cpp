#include <gtest/gtest.h>

#include "Platform/Foundation/Collation.h"
#include "Platform/Foundation/TextFolding.h"

namespace {

using fnd::FoldingOptions;

constexpr auto searchFolding =
    FoldingOptions::caseInsensitive | FoldingOptions::diacriticInsensitive | FoldingOptions::widthInsensitive;

TEST(TextFoldingTests, SearchFoldingRemovesCaseDiacriticsAndWidth) {
    const std::pair<const char*, const char*> cases[] = {
        {"Caf\u00e9", "cafe"},
        {"CAFE\u0301", "cafe"},
        {"\uff21\uff22\uff23\uff11", "abc1"},  // full-width letters and digit
        {"Stra\u00dfe", "strasse"},
        {"\u00c5ngstr\u00f6m", "angstrom"},
        {"\uff76\uff9e", "\u30ab"},  // half-width katakana with voicing: ガ -> カ after diacritic folding
        {"\ufb01", "fi"},            // case folding maps the ligature
        {"x\u00b2", "x\u00b2"},      // superscripts are not width variants
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(fnd::folded(text, searchFolding), expected) << text;
}

TEST(TextFoldingTests, OptionsApplyIndependently) {
    EXPECT_EQ(fnd::folded("\u00c9t\u00e9", FoldingOptions::caseInsensitive), "\u00e9t\u00e9");
    EXPECT_EQ(fnd::folded("\u00c9t\u00e9", FoldingOptions::diacriticInsensitive), "Ete");
    EXPECT_EQ(fnd::folded("\uff21b", FoldingOptions::widthInsensitive), "Ab");
    EXPECT_EQ(fnd::folded("e\u0301", FoldingOptions::none), "\u00e9");  // composed
}

TEST(TextFoldingTests, LocaleChangesCaseRules) {
    fnd::Locale turkish("tr_TR");
    EXPECT_EQ(fnd::folded("I", FoldingOptions::caseInsensitive, turkish), "\u0131");
    EXPECT_EQ(fnd::folded("I", FoldingOptions::caseInsensitive), "i");
    EXPECT_EQ(fnd::uppercased("istanbul", turkish), "\u0130STANBUL");
    EXPECT_EQ(fnd::uppercased("stra\u00dfe", fnd::Locale("de_DE")), "STRASSE");
    EXPECT_EQ(fnd::lowercased("\u00c9T\u00c9", fnd::Locale("fr_FR")), "\u00e9t\u00e9");
    EXPECT_EQ(fnd::capitalized("hello wORLD", fnd::Locale("en_US")), "Hello World");
}

TEST(CollationTests, StandardCompareSortsNamesAsAFileBrowserDoes) {
    fnd::Locale english("en_US");
    std::vector<std::string> names = {"file10", "File2", "file1", "\u00e9clair", "eclair", "zebra", "Apple", "apple"};
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return fnd::localizedStandardCompare(a, b, english) < 0;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Apple", "eclair", "\u00e9clair", "file1", "File2", "file10",
                                               "zebra"}));
    EXPECT_EQ(fnd::localizedStandardCompare("a", "a", english), 0);
    EXPECT_NE(fnd::localizedStandardCompare("a", "A", english), 0);  // a fixed order, never "equal"
    EXPECT_EQ(fnd::localizedStandardCompare("x", "y", english), -fnd::localizedStandardCompare("y", "x", english));
}

TEST(CollationTests, StandardSortKeysOrderLikeTheStandardCompare) {
    const std::vector<std::string> texts{"file10",
                                         "File2",
                                         "file1",
                                         "\u00e9clair",
                                         "eclair",
                                         "Eclair",
                                         "zebra",
                                         "",
                                         "\u00f6l",
                                         "ol",
                                         std::string(100, 'a') + "b",
                                         std::string(100, 'a'),
                                         "\u03b1\u03b2",
                                         "a\xFF",
                                         "file 02"};
    for (const char* identifier : {"en_US", "sv_SE"}) {
        const fnd::Locale locale(identifier);
        for (const std::string& a : texts) {
            for (const std::string& b : texts) {
                const int order = fnd::localizedStandardCompare(a, b, locale);
                const int keyOrder =
                    fnd::localizedStandardSortKey(a, locale).compare(fnd::localizedStandardSortKey(b, locale));
                // Keys may tie where only case or width differ; otherwise they agree.
                if (keyOrder != 0)
                    EXPECT_EQ(keyOrder < 0, order < 0) << identifier << ": " << a << " / " << b;
                else
                    EXPECT_EQ(fnd::caseInsensitiveCompare(a, b), 0) << identifier << ": " << a << " / " << b;
            }
        }
    }
    std::string keys;
    const std::size_t length = fnd::appendLocalizedStandardSortKey(keys, "zebra", fnd::Locale("en_US"));
    EXPECT_EQ(keys, fnd::localizedStandardSortKey("zebra", fnd::Locale("en_US")));
    EXPECT_EQ(length, keys.size());
}

TEST(CollationTests, LocaleCollationAndCaseInsensitiveCompare) {
    // Swedish sorts "ö" after "z"; German sorts it with "o".
    EXPECT_GT(fnd::localizedCompare("\u00f6", "z", fnd::Locale("sv_SE")), 0);
    EXPECT_LT(fnd::localizedCompare("\u00f6", "z", fnd::Locale("de_DE")), 0);
    EXPECT_LT(fnd::localizedCompare("file10", "file2", fnd::Locale("en_US")), 0);  // digits one by one
    EXPECT_EQ(fnd::caseInsensitiveCompare("HeLLo", "hello"), 0);
    EXPECT_LT(fnd::caseInsensitiveCompare("abc", "ABD"), 0);
    EXPECT_GT(fnd::caseInsensitiveCompare("abcd", "ABC"), 0);
    EXPECT_EQ(fnd::localizedStandardCompare("a\xFF", "a\xFF", fnd::Locale("en_US")), 0);
}

}  // namespace
