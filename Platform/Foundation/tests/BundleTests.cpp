/*
 * Checks how fnd::Bundle chooses a language, a string table and a resource file, using a small
 * bundle written to disk afresh for each test. A test first sets the preferred languages through
 * prefer(), then opens the bundle and compares the text or path it gives. The preference is shared
 * by the whole process, so the fixture clears it after each test.
 */
#include "Platform/Foundation/Bundle.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "TemporaryDirectory.h"

namespace {

using fnd::Bundle;
using fnd::Files;
using fnd::testing::TemporaryDirectory;
using fnd::testing::writeFile;

// A bundle with English, French and Canadian French tables, and a resource at its top.
class BundleTests : public ::testing::Test {
protected:
    // The contents show which folder answered: "pelyx.close" differs in the three languages,
    // "pelyx.only_en" is in English alone, and the table Other and only-french.txt are in fr
    // alone.
    void SetUp() override {
        root_ = folder_.file("Kit.bundle");
        for (const char* language : {"en", "fr", "fr_CA"}) {
            // A fatal failure here makes GoogleTest skip the test body, so bundle() is not reached
            // without its folder.
            ASSERT_TRUE(Files::createDirectories(Files::join(root_, std::string(language) + ".lproj")).ok());
        }
        writeFile(Files::join(root_, "en.lproj/PelyxKit.strings"),
                  "\"pelyx.close\" = \"Close\";\n\"pelyx.only_en\" = \"English\";");
        writeFile(Files::join(root_, "fr.lproj/PelyxKit.strings"), "\"pelyx.close\" = \"Fermer\";");
        writeFile(Files::join(root_, "fr_CA.lproj/PelyxKit.strings"), "\"pelyx.close\" = \"Fermer (CA)\";");
        writeFile(Files::join(root_, "fr.lproj/Other.strings"), "\"x\" = \"autre\";");
        writeFile(Files::join(root_, "doc-button.md"), "# Button");
        writeFile(Files::join(root_, "fr.lproj/only-french.txt"), "bonjour");
    }
    // Without this the languages of one test would still be in force in the next test of the same
    // process.
    void TearDown() override { fnd::Locale::overridePreferredLanguages(std::nullopt); }

    // Opens the bundle again on every call and dereferences the result unchecked, so root_ must be
    // an existing folder.
    Bundle bundle() const { return *Bundle::at(root_); }
    static void prefer(std::vector<std::string> languages) {
        fnd::Locale::overridePreferredLanguages(std::move(languages));
    }

    TemporaryDirectory folder_;
    std::string root_;
};

TEST_F(BundleTests, LooksTextsUpInThePreferredLanguage) {
    // There is no fr_FR folder, so the plain fr table must answer.
    prefer({"fr_FR"});
    EXPECT_EQ(bundle().localizedString("pelyx.close", "pelyx.close", "PelyxKit"), "Fermer");
    // A key the chosen table lacks gives the default, not another language's text.
    EXPECT_EQ(bundle().localizedString("pelyx.only_en", "fallback", "PelyxKit"), "fallback");
    // The hyphenated form must find the folder spelt with an underscore, fr_CA.lproj.
    prefer({"fr-CA"});
    EXPECT_EQ(bundle().localizedString("pelyx.close", "", "PelyxKit"), "Fermer (CA)");
    // No de folder exists, so the second choice must win before the English fallback is
    // considered.
    prefer({"de", "fr"});
    EXPECT_EQ(bundle().localizedString("pelyx.close", "", "PelyxKit"), "Fermer");
    prefer({"de"});
    EXPECT_EQ(bundle().localizedString("pelyx.close", "", "PelyxKit"), "Close");  // development language
    EXPECT_EQ(bundle().localizedString("missing", "the default", "PelyxKit"), "the default");
    EXPECT_EQ(bundle().localizedString("x", "none", "NoSuchTable"), "none");
}

TEST_F(BundleTests, ATableMissingInOneLanguageComesFromTheNext) {
    // fr_CA has no Other table at all, so the search goes on to fr. This differs from a table that
    // exists but lacks the key, which gives the default at once.
    prefer({"fr_CA"});
    EXPECT_EQ(bundle().localizedString("x", "none", "Other"), "autre");
    // Only French has this table, and French is not among the preferred languages, so the default
    // is returned.
    prefer({"en"});
    EXPECT_EQ(bundle().localizedString("x", "none", "Other"), "none");
}

TEST_F(BundleTests, ALanguageFolderOpensAsItsOwnBundle) {
    prefer({"en"});
    // The folder fr.lproj is itself found as a resource named "fr" with extension "lproj". English
    // is preferred here, so "Fermer" shows that the opened folder's own tables are used.
    auto french = Bundle::at(*bundle().path("fr", "lproj"));
    ASSERT_TRUE(french.has_value());
    EXPECT_EQ(french->localizedString("pelyx.close", "", "PelyxKit"), "Fermer");
    EXPECT_EQ(bundle().localizations(), (std::vector<std::string>{"en", "fr", "fr_CA"}));
}

TEST_F(BundleTests, FindsResourcesAtTheTopThenInLanguageFolders) {
    prefer({"fr"});
    EXPECT_EQ(bundle().path("doc-button", "md"), Files::join(root_, "doc-button.md"));
    EXPECT_EQ(bundle().path("only-french", "txt"), Files::join(root_, "fr.lproj/only-french.txt"));
    // Naming a language confines the search to it: French is preferred and has the file, yet the
    // result is empty.
    EXPECT_EQ(bundle().path("only-french", "txt", "en"), std::nullopt);
    EXPECT_EQ(bundle().path("doc-missing", "md"), std::nullopt);
    EXPECT_EQ(bundle().path("", ""), std::nullopt);
    prefer({"en"});
    EXPECT_EQ(bundle().path("only-french", "txt"), std::nullopt);
}

TEST_F(BundleTests, OpeningNeedsAFolderAndSharesTheCache) {
    EXPECT_EQ(Bundle::at(folder_.file("missing")), std::nullopt);
    EXPECT_EQ(Bundle::at(Files::join(root_, "doc-button.md")), std::nullopt);
    // A trailing slash must not make a different bundle.
    EXPECT_EQ(*Bundle::at(root_), *Bundle::at(root_ + "/"));
    EXPECT_EQ(Bundle::main().bundlePath(), fnd::ProcessInfo::executableDirectory());
    EXPECT_EQ(Bundle::main().resourcePath(), Bundle::main().bundlePath());
}

TEST_F(BundleTests, ConcurrentLookupsAgree) {
    // Set before the threads start, so they only read the preference while they run.
    prefer({"fr"});
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // The bundle is reopened in each of the 1600 rounds, so opening is exercised
                // concurrently as well as lookup. Mismatches are counted and checked once, after
                // the threads are joined.
                if (bundle().localizedString("pelyx.close", "", "PelyxKit") != "Fermer") ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
