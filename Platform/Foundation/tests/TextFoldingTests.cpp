/*
 * Checks text folding, locale-aware case changes and several ways of ordering strings. Folding
 * tests compare the folded text directly. Collation tests compare the sign or the exact result of
 * a comparison, and then require the byte-wise order of sort keys to agree with it, so that
 * sorting by stored keys and sorting by direct comparison cannot diverge. Locales are mostly
 * passed in; the one test that overrides the current locale clears the override again.
 */
#include "Platform/Foundation/TextFolding.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Collation.h"

namespace {

using fnd::FoldingOptions;

// The options are bits, and this combination ignores case, accents and character width together.
constexpr auto searchFolding =
    FoldingOptions::caseInsensitive | FoldingOptions::diacriticInsensitive | FoldingOptions::widthInsensitive;

TEST(TextFoldingTests, SearchFoldingRemovesCaseDiacriticsAndWidth) {
    // The first two rows write the accented letter in two ways, as one character and as a letter
    // plus a combining mark, and both must fold alike. Folding can change the length: one sharp s
    // becomes two letters.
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
    // Each option leaves the other differences alone: ignoring case keeps the accents, ignoring
    // accents keeps the capital, and ignoring width turns a full-width A into a plain capital A.
    EXPECT_EQ(fnd::folded("\u00c9t\u00e9", FoldingOptions::caseInsensitive), "\u00e9t\u00e9");
    EXPECT_EQ(fnd::folded("\u00c9t\u00e9", FoldingOptions::diacriticInsensitive), "Ete");
    EXPECT_EQ(fnd::folded("\uff21b", FoldingOptions::widthInsensitive), "Ab");
    // Even without options the text is normalized, so a letter and its combining mark come back as
    // one character.
    EXPECT_EQ(fnd::folded("e\u0301", FoldingOptions::none), "\u00e9");  // composed
}

TEST(TextFoldingTests, LocaleChangesCaseRules) {
    fnd::Locale turkish("tr_TR");
    EXPECT_EQ(fnd::folded("I", FoldingOptions::caseInsensitive, turkish), "\u0131");
    EXPECT_EQ(fnd::folded("I", FoldingOptions::caseInsensitive), "i");
    // The reverse case: a Turkish small i keeps its dot as a capital.
    EXPECT_EQ(fnd::uppercased("istanbul", turkish), "\u0130STANBUL");
    EXPECT_EQ(fnd::uppercased("stra\u00dfe", fnd::Locale("de_DE")), "STRASSE");
    EXPECT_EQ(fnd::lowercased("\u00c9T\u00c9", fnd::Locale("fr_FR")), "\u00e9t\u00e9");
    // Capitalizing also lowers the remaining letters of each word.
    EXPECT_EQ(fnd::capitalized("hello wORLD", fnd::Locale("en_US")), "Hello World");
}

TEST(CollationTests, StandardCompareSortsNamesAsAFileBrowserDoes) {
    fnd::Locale english("en_US");
    // Digits compare by value, so 2 comes before 10, and an accented name follows its plain form
    // directly and is not sent to the end.
    std::vector<std::string> names = {"file10", "File2", "file1", "\u00e9clair", "eclair", "zebra", "Apple", "apple"};
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return fnd::localizedStandardCompare(a, b, english) < 0;
    });
    // "Apple" and "apple" compare the same, so a stable sort keeps them as given.
    EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple", "eclair", "\u00e9clair", "file1", "File2", "file10",
                                               "zebra"}));
    // Swapping the arguments must flip the sign, which a consistent sort relies on.
    EXPECT_EQ(fnd::localizedStandardCompare("x", "y", english), -fnd::localizedStandardCompare("y", "x", english));
}

TEST(CollationTests, StandardCompareIgnoresCaseAndWidthUnderEveryLocale) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The order column is the exact result, not just a sign. "file 2" against "File 10" gives -1:
    // the capital is ignored and 2 is less than 10. "b" against "B2" gives -1 because the shorter
    // text is a prefix of the other.
    const Case cases[] = {
        {"alpha", "Beta", -1},
        {"Line 10", "line 2", 1},
        {"Acme", "acme", 0},
        {"a", "A", 0},
        {"\uff21bc", "abc", 0},
        {"zebra", "Zebra", 0},
        {"ecole", "\u00e9cole", -1},
        {"\u00c9cole", "ecole", 1},
        {"file 2", "File 10", -1},
        {"", "a", -1},
        {"b", "B2", -1},
    };
    // LANG=C.UTF-8, as in containers, names the POSIX locale, whose own collation puts every
    // capital before every small letter; the file-browser order ignores case there too.
    for (const char* identifier : {"C.UTF-8", "C", "POSIX", "en_US.UTF-8", "fr_FR", "sv_SE"}) {
        const fnd::Locale locale(identifier);
        for (const Case& c : cases) {
            EXPECT_EQ(fnd::localizedStandardCompare(c.a, c.b, locale), c.order)
                << identifier << ": " << c.a << " / " << c.b;
            // The same pair the other way round must give the negated result, and 0 must stay 0.
            EXPECT_EQ(fnd::localizedStandardCompare(c.b, c.a, locale), -c.order)
                << identifier << ": " << c.b << " / " << c.a;
        }
    }
    // The comparison below names no locale, so it takes the current one, which is set here to the
    // case where plain collation would put capitals first.
    fnd::Locale::overrideCurrent("C.UTF-8");
    EXPECT_LT(fnd::localizedStandardCompare("alpha", "Beta"), 0) << "the current locale";
    // Clears the override so that it does not carry over into other tests.
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST(CollationTests, StandardSortKeysOrderLikeTheStandardCompare) {
    // Besides ordinary names, the list holds an empty string, an invalid byte, non-Latin text, a
    // number with a leading zero, and a pair of long strings where one is a prefix of the other.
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
    for (const char* identifier : {"en_US", "sv_SE", "C.UTF-8"}) {
        const fnd::Locale locale(identifier);
        // Every text meets every other in both orders and also itself, which makes 225 pairs for
        // each locale.
        for (const std::string& a : texts) {
            for (const std::string& b : texts) {
                const int order = fnd::localizedStandardCompare(a, b, locale);
                const int keyOrder =
                    fnd::localizedStandardSortKey(a, locale).compare(fnd::localizedStandardSortKey(b, locale));
                // A string comparison may return any positive or negative number, so it is reduced
                // to 1, 0 or -1 before it is matched with the direct result.
                EXPECT_EQ((keyOrder > 0) - (keyOrder < 0), order) << identifier << ": " << a << " / " << b;
            }
        }
    }
    std::string keys;
    // The key is appended to what the string already holds and the number of added bytes is
    // returned. The string starts empty here, so that number is its whole size.
    const std::size_t length = fnd::appendLocalizedStandardSortKey(keys, "zebra", fnd::Locale("en_US"));
    EXPECT_EQ(keys, fnd::localizedStandardSortKey("zebra", fnd::Locale("en_US")));
    EXPECT_EQ(length, keys.size());
}

TEST(CollationTests, LocaleCollationAndCaseInsensitiveCompare) {
    // Swedish sorts "ö" after "z"; German sorts it with "o".
    EXPECT_GT(fnd::localizedCompare("\u00f6", "z", fnd::Locale("sv_SE")), 0);
    EXPECT_LT(fnd::localizedCompare("\u00f6", "z", fnd::Locale("de_DE")), 0);
    // The first differing characters are 1 and 2, so "file10" comes first, the opposite of the
    // standard compare above.
    EXPECT_LT(fnd::localizedCompare("file10", "file2", fnd::Locale("en_US")), 0);  // digits one by one
    EXPECT_EQ(fnd::caseInsensitiveCompare("HeLLo", "hello"), 0);
    // With case ignored, c against d decides.
    EXPECT_LT(fnd::caseInsensitiveCompare("abc", "ABD"), 0);
    EXPECT_GT(fnd::caseInsensitiveCompare("abcd", "ABC"), 0);
    // Malformed text must still compare equal to itself.
    EXPECT_EQ(fnd::localizedStandardCompare("a\xFF", "a\xFF", fnd::Locale("en_US")), 0);
}

}  // namespace
