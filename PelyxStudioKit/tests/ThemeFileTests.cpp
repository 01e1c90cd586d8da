// A theme's file: what is written and shared, its name, and reading documents back; and the
// library's import of a chosen file, with the size limit checked before anything is read.

#include "PelyxStudioKit/Themes/ThemeFile.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "PelyxStudioKit/Themes/ThemeImport.h"
#include "support/EnglishTextsTest.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(ThemeFileTests, WritesThePrettyThemeJsonNamedAfterTheIdentifierAndReadsItBack) {
    const ThemeFile file{PelyxTheme::ocean()};
    const auto contents = file.contents();
    ASSERT_TRUE(contents.ok());
    // The file is the codec's own output byte for byte, so a shared theme and an encoded one
    // cannot drift apart.
    EXPECT_EQ(contents.value(), PelyxThemeCodec::encode(PelyxTheme::ocean()).value());
    EXPECT_NE(contents.value().find("\n  \"dark\""), std::string::npos);  // pretty-printed, sorted keys
    EXPECT_EQ(file.suggestedName(), "ocean");
    EXPECT_EQ(file.suggestedFileName(), "ocean.json");

    const auto read = ThemeFile::read(contents.value());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().theme, PelyxTheme::ocean());
}

TEST(ThemeFileTests, ADocumentWithoutContentsIsCorruptAndABadOneKeepsTheReadersError) {
    // No contents at all is a failure of the file, reported by its kind; "[]" below is valid JSON
    // of the wrong shape, and there the reader's own error is carried along in themeError.
    const auto missing = ThemeFile::read(std::nullopt);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ThemeFileError::Kind::corruptFile);

    const auto array = ThemeFile::read("[]");
    ASSERT_FALSE(array.ok());
    EXPECT_EQ(array.error().themeError, PelyxThemeError::notAnObject());
}

// Gives each import test its own folder, which holds both the files to import and, in most tests,
// the store's library. The helpers build theme text whose id or size is the one thing that varies.
class ThemeImportTests : public EnglishTextsTest {
protected:
    std::string fileOf(const std::string& name, const std::string& contents) const {
        const std::string path = folder.path(name);
        TemporaryFolder::write(path, contents);
        return path;
    }
    // Everything but the id is taken from the ocean theme, so the id alone decides whether an
    // import finds it free or taken.
    static std::string themeText(std::string id) {
        PelyxTheme theme = PelyxTheme::ocean();
        theme.id = std::move(id);
        return PelyxThemeCodec::encode(theme).value();
    }
    // A valid theme file padded with spaces to exactly `bytes` bytes.
    static std::string paddedTo(std::size_t bytes) {
        // JSON allows spaces after the last brace, so the padding changes the size and not the
        // theme. `bytes` must be at least the length of the text, as the subtraction is unsigned
        // and would wrap to a huge count.
        std::string text = themeText("padded");
        text.append(bytes - text.size(), ' ');
        return text;
    }

    TemporaryFolder folder;
};

TEST_F(ThemeImportTests, ATakenIdentifierIsSavedUnderAFreeCustomOne) {
    ThemeStore store(folder.path());
    const auto first = ThemeImport::importFile(store, fileOf("a.json", themeText("ocean")));
    ASSERT_TRUE(first.ok());
    // "ocean" belongs to a built-in theme, so the first import becomes custom-ocean; the second
    // finds that taken as well and gets the suffix -2.
    EXPECT_EQ(first.value().id, PelyxThemeID("custom-ocean"));
    EXPECT_EQ(first.value().name, PelyxTheme::ocean().name);
    const auto second = ThemeImport::importFile(store, fileOf("b.json", themeText("ocean")));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().id, PelyxThemeID("custom-ocean-2"));
    EXPECT_EQ(store.customThemes().size(), 2u);
}

TEST_F(ThemeImportTests, RefusalsBecomeTheMessageShown) {
    struct Case {
        const char* name;
        std::string contents;
        std::string message;
    };
    // A file within the limit whose theme would pass it written out, with every member and
    // indented: said to be that large once saved, not to be that large itself.
    const std::string head = R"({"id": "heavy", "name": "Heavy", "summary": "a)";
    const std::string tail = R"("})";
    // Each mark is two bytes in UTF-8. The head is 46 bytes and the tail 2, so 130990 marks bring
    // the file to 262028, which is 116 bytes under the limit.
    std::string marks;
    while (head.size() + marks.size() + tail.size() < 262028) marks += "\u0301";
    // The same theme built in memory; encoding it writes the members the file leaves out, which
    // takes it past the limit.
    PelyxTheme heavy("heavy", "Heavy");
    heavy.summary = "a" + marks;
    const std::size_t saved = PelyxThemeCodec::encode(heavy).value().size();
    // Without this the case below would test an ordinary import, so the premise is checked first.
    // The expected message takes its number from the encoder as well, since it depends on every
    // member a theme has.
    ASSERT_GT(saved, 262144u);
    const std::vector<Case> cases{
        {"too large by its size", paddedTo(262145), "The theme file is 262145 bytes; the limit is 262144."},
        {"too large once saved", head + marks + tail,
         "The theme file would be " + std::to_string(saved) + " bytes once saved; the limit is 262144."},
        {"not JSON", "Dear diary", "The theme file cannot be read: it is not valid JSON."},
        {"not an object", "[1, 2]", "The theme file is not a JSON object."},
    };
    for (const Case& c : cases) {
        // A store opened anew for each case would show a theme that an earlier refusal had left in
        // the library.
        ThemeStore store(folder.path());
        const auto imported = ThemeImport::importFile(store, fileOf("case.json", c.contents));
        ASSERT_FALSE(imported.ok()) << c.name;
        EXPECT_EQ(imported.error(), c.message) << c.name;
        EXPECT_TRUE(store.customThemes().empty()) << c.name;
    }
    ThemeStore store(folder.path());
    EXPECT_EQ(ThemeImport::importFile(store, folder.path("missing.json")).error(), "The file could not be read.");
    EXPECT_EQ(ThemeImport::importFile(store, folder.path()).error(), "The file could not be read.");  // a folder
    // One byte fewer than the first case, which was refused.
    EXPECT_TRUE(
        ThemeImport::importFile(store, fileOf("limit.json", paddedTo(262144))).ok());  // the limit itself is read
}

TEST_F(ThemeImportTests, AThemeTheStoreCannotSaveIsReportedAsNotSavedNotAsInvalid) {
    // A plain file has the name of the store's folder, so the library cannot be written below it.
    TemporaryFolder::write(folder.path("data"), "a file where the data folder should be");
    ThemeStore store(folder.path("data"));
    // "brand" is a free and valid id in a readable file, which leaves the save as the only step
    // that can fail.
    const auto imported = ThemeImport::importFile(store, fileOf("a.json", themeText("brand")));
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.error(), "The theme could not be saved.");
    EXPECT_TRUE(store.customThemes().empty());
}

}  // namespace
