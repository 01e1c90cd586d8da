/*
 * Tests text lookup, the language override and its effect on locale and preferred languages, and
 * then the completeness of the translations themselves. The override and the locale settings are
 * shared by the whole process, so the tests switch them and check what is restored on leaving a
 * language. The completeness tests work on files instead: they scan the sources for literal keys,
 * parse the English and French tables from the source folder, and compare the two sides.
 */
#include "PelyxStudioKit/Localization/StudioL10n.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Localization/internal/StudioL10nLookup.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/StringsTable.h"
#include "support/EnglishTextsTest.h"
#include "tests/support/BuildFolders.h"

namespace {

using StudioL10nTests = EnglishTextsTest;

TEST_F(StudioL10nTests, EarlierTablesWinAndMissingKeysShowThemselves) {
    const auto fixture = fnd::Bundle::at(build::testDataFolder() + "/Fixture.bundle");
    ASSERT_TRUE(fixture.has_value());
    EXPECT_EQ(StudioL10n::textIn(*fixture, "Shared"), "From the general table");
    EXPECT_EQ(StudioL10n::textIn(*fixture, "Only in AI"), "Found after ten misses");
    // An entry with an empty text counts as found and gives the empty text. Only a key with no
    // entry falls back to the key itself.
    EXPECT_EQ(StudioL10n::textIn(*fixture, "Empty"), "");
    EXPECT_EQ(StudioL10n::textIn(*fixture, "Nowhere at all"), "Nowhere at all");
}

TEST_F(StudioL10nTests, LanguageOverrideFollowsTheLanguageFolders) {
    EXPECT_EQ(StudioL10n::text("Favourites"), "Favourites");
    StudioL10n::setLanguage("fr");
    EXPECT_EQ(StudioL10n::text("Favourites"), "Favoris");
    StudioL10n::setLanguage(std::nullopt);
    EXPECT_EQ(StudioL10n::text("Favourites"), "Favourites");
    // Starts from French, so the first code below has to replace a language that is really in use.
    // Codes without a language folder of their own, including the empty one and those written like
    // paths, give the English text.
    StudioL10n::setLanguage("fr");
    for (const std::string code : {"de", "../fr.lproj", "", "fr/.."}) {
        StudioL10n::setLanguage(code);
        EXPECT_EQ(StudioL10n::text("Favourites"), "Favourites") << code;
    }
}

// Numbers, currencies and dates follow the interface language: in the system's own locale when
// it speaks that language, else in the language's; leaving the language restores the system's.
TEST_F(StudioL10nTests, TheLanguageSetsTheLocaleNumbersAreFormattedIn) {
    // The system's locale, the interface language chosen on top of it, and the locale expected
    // from the two. With fr_CA and "fr" the system already speaks the language, so its regional
    // form stays; with fr_FR and "en" it does not, so plain "en" is used.
    struct LocaleCase {
        const char* system;
        const char* language;
        const char* locale;
    };
    for (const LocaleCase& shown :
         {LocaleCase{"en_US", "fr", "fr"}, LocaleCase{"fr_CA", "fr", "fr_CA"}, LocaleCase{"en_GB", "en", "en_GB"},
          LocaleCase{"fr_FR", "en", "en"}, LocaleCase{"en_US", "de", "de"}}) {
        fnd::Locale::overrideCurrent(shown.system);
        StudioL10n::setLanguage(shown.language);
        // The language is set twice on purpose. The second call must not take the locale set by
        // the first for the system's own, or leaving the language would restore the wrong one.
        StudioL10n::setLanguage(shown.language);
        EXPECT_EQ(fnd::Locale::current().identifier(), shown.locale) << shown.system << " in " << shown.language;
        StudioL10n::setLanguage(std::nullopt);
        EXPECT_EQ(fnd::Locale::current().identifier(), shown.system) << shown.system << " in " << shown.language;
    }
    fnd::Locale::overrideCurrent("en_US");
    StudioL10n::setLanguage("fr");
    // French groups digits with a narrow no-break space, U+202F, and uses a decimal comma, so
    // 1450.25 reads differently from the English "1,450.25" expected below.
    EXPECT_EQ(fnd::NumberFormat::number().format(1450.25), "1\u202f450,25");
    EXPECT_EQ(fnd::NumberFormat::number().fractionLength(2).format(0.25), "0,25");
    StudioL10n::setLanguage(std::nullopt);
    EXPECT_EQ(fnd::NumberFormat::number().format(1450.25), "1,450.25");
    // Drops the system locale set for this test, which would otherwise remain in force for the
    // process.
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST_F(StudioL10nTests, TheLanguageComesFirstAmongThePreferredOnesUntilItIsLeft) {
    // The kit's texts are read in the preferred languages, so they follow the interface's too.
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en", "de"});
    StudioL10n::setLanguage("fr");
    EXPECT_EQ(fnd::Locale::preferredLanguages(), (std::vector<std::string>{"fr", "en", "de"}));
    // German is already in the system's list, so it moves to the front without being repeated, and
    // French, which came only from the earlier override, is gone.
    StudioL10n::setLanguage("de");
    EXPECT_EQ(fnd::Locale::preferredLanguages(), (std::vector<std::string>{"de", "en"}));
    StudioL10n::setLanguage(std::nullopt);
    EXPECT_EQ(fnd::Locale::preferredLanguages(), (std::vector<std::string>{"en", "de"}));
}

TEST_F(StudioL10nTests, OneLanguageAndTableCanBeAskedDirectly) {
    EXPECT_EQ(StudioL10n::text("Settings", "fr", "Studio"), "Réglages");
    // Asked for one language and one table, the lookup gives an empty optional when the key is not
    // there. It neither tries other tables nor returns the key.
    EXPECT_EQ(StudioL10n::text("Settings", "fr", "FieldsAI"), std::nullopt);
    EXPECT_EQ(StudioL10n::text("Settings", "de", "Studio"), std::nullopt);
}

TEST_F(StudioL10nTests, FormatFillsTheLookedUpTextOrTheKey) {
    EXPECT_EQ(StudioL10n::format("%lld of %lld", {3, 7}), "3 of 7");
    // Numbered placeholders pick their argument by position: %2$@ takes "a" and %1$@ takes "b",
    // which gives "a before b". A translation can thus reorder the words.
    EXPECT_EQ(StudioL10n::format("%2$@ before %1$@", {"b", "a"}), "a before b");
    // A placeholder with no argument stays in the text as written.
    EXPECT_EQ(StudioL10n::format("%lld missing", {}), "%lld missing");
}

// --- Every key the studio's code looks up exists in English and in French ------------------

// The source text with comments removed (string literals kept), so examples in comments are
// not taken for keys.
std::string withoutComments(const std::string& source) {
    std::string result;
    for (std::size_t index = 0; index < source.size(); ++index) {
        const char character = source[index];
        // Literals are copied whole before comment marks are looked for, so the "//" inside a
        // quoted address does not cut off the rest of the line.
        if (character == '"' || character == '\'') {
            const std::size_t start = index;
            for (++index; index < source.size() && source[index] != character; ++index) {
                // Steps over the character after a backslash, so an escaped quote does not end the
                // literal.
                if (source[index] == '\\') ++index;
            }
            result.append(source, start, index - start + 1);
        } else if (source.compare(index, 2, "//") == 0) {
            index = source.find('\n', index);
            if (index == std::string::npos) break;
            // The line feed that ended the comment is put back, so the code on either side of it
            // stays on separate lines.
            result += '\n';
        } else if (source.compare(index, 2, "/*") == 0) {
            index = source.find("*/", index);
            if (index == std::string::npos) break;
            // Leaves the index on the closing slash, which the loop's own increment then passes.
            ++index;
        } else {
            result += character;
        }
    }
    return result;
}

// Turns a literal as written in the source into the text it stands for, since the tables are
// searched by the real key. \n and \t become their characters; an escaped quote or backslash
// becomes the character itself.
std::string unescaped(const std::string& literal) {
    std::string text;
    for (std::size_t index = 0; index < literal.size(); ++index) {
        // A backslash at the very end has nothing to escape and is kept.
        if (literal[index] != '\\' || index + 1 == literal.size()) {
            text += literal[index];
            continue;
        }
        const char escaped = literal[++index];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

// Key literal -> the first file that uses it.
std::map<std::string, std::string> keysUsedInSources() {
    // A key may be written as adjacent literals, which the compiler joins.
    const std::regex lookup(R"((?:StudioL10n::text|StudioL10n::format|StudioKey)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))");
    // Takes the single literals out of the run matched by the first expression. Two adjacent ones,
    // "Add " and "theme", become the one key "Add theme".
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::map<std::string, std::string> keys;
    const std::filesystem::path root = std::filesystem::path(build::sourceFolder()) / "PelyxStudioKit";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        // Test sources are skipped, because they look up keys that are missing on purpose, such as
        // "Nowhere at all".
        if (!entry.is_regular_file() || path.find("/tests/") != std::string::npos) continue;
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream stream(entry.path());
        // The match iterators point into this string, so it needs a name that lives as long as the
        // loop. The same goes for the literals below.
        const std::string source = withoutComments(std::string(std::istreambuf_iterator<char>(stream), {}));
        for (std::sregex_iterator match(source.begin(), source.end(), lookup), end; match != end; ++match) {
            const std::string literals = (*match)[1].str();
            std::string key;
            for (std::sregex_iterator part(literals.begin(), literals.end(), literal), none; part != none; ++part)
                key += unescaped((*part)[1].str());
            // emplace leaves an existing entry alone, so a key used in several files keeps the
            // first one met. The file name serves only the failure message.
            keys.emplace(key, entry.path().filename().string());
        }
    }
    return keys;
}

// Reads the tables from the source folder, keyed by table name. An unreadable file is reported and
// then treated as an empty table, so the remaining ones are still checked.
std::map<std::string, fnd::StringsTable> tablesOf(const std::string& language) {
    std::map<std::string, fnd::StringsTable> tables;
    const std::string folder =
        fnd::Files::join(build::sourceFolder() + "/Resources/kv-pelyxkit_PelyxStudioKit.bundle", language + ".lproj");
    for (const std::string_view table : StudioL10n::tables) {
        const std::string path = fnd::Files::join(folder, std::string(table) + ".strings");
        auto contents = fnd::Files::readAll(path, 1 << 22);
        // EXPECT is needed here: the ASSERT macros return without a value, which a function
        // returning a map does not allow.
        EXPECT_TRUE(contents.ok()) << path;
        fnd::StringsTable parsed = fnd::StringsTable::parse(contents ? contents.value() : "");
        EXPECT_TRUE(parsed.problems().empty())
            << path << ": " << (parsed.problems().empty() ? "" : parsed.problems()[0]);
        tables.emplace(table, std::move(parsed));
    }
    return tables;
}

// One table holding the key is enough, whichever it is, as a lookup without a table name searches
// them in turn.
bool holds(const std::map<std::string, fnd::StringsTable>& tables, const std::string& key) {
    return std::any_of(tables.begin(), tables.end(),
                       [&](const auto& table) { return table.second.find(key).has_value(); });
}

TEST_F(StudioL10nTests, EveryKeyInTheCodeIsTranslatedInEnglishAndFrench) {
    const auto keys = keysUsedInSources();
    // If the scan found nothing, the loops below would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty());
    for (const std::string language : {"en", "fr"}) {
        const auto tables = tablesOf(language);
        for (const auto& [key, file] : keys)
            EXPECT_TRUE(holds(tables, key))
                << "\"" << key << "\" (used in " << file << ") is missing from " << language;
    }
}

// Stricter than the test before it: a key must be in the same table in both languages, and keys
// that no scanned source uses are compared too.
TEST_F(StudioL10nTests, EnglishAndFrenchTablesHoldTheSameKeys) {
    const auto english = tablesOf("en");
    const auto french = tablesOf("fr");
    for (const auto& [table, entries] : english) {
        // Sets leave out the order of entries, so the two files may list their keys differently.
        std::set<std::string> englishKeys, frenchKeys;
        for (const auto& entry : entries.entries()) englishKeys.insert(entry.first);
        // at() finds its table because both maps are filled from the same list of table names,
        // even when a file could not be read.
        for (const auto& entry : french.at(table).entries()) frenchKeys.insert(entry.first);
        EXPECT_EQ(englishKeys, frenchKeys) << table;
    }
}

}  // namespace
