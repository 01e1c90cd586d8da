// The theme library screen as a person uses it: its grids follow the library, the notice of a
// damaged library, new themes from the preview theme, imports through the file dialog with the
// alert that ends them, and the editor sheet.

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "support/BlockedWrites.h"
#include "support/ObeyedPermissions.h"
#include "support/ThemeLibraryFixture.h"

namespace {

class ThemesViewTests : public ThemeLibraryFixture {
protected:
    // A smaller value stands higher in the window, so comparing two of these tells which section
    // comes first.
    double top(const std::string& text) { return host->find(ui::byText(text)).frame().minY(); }
    // Finds the button by its label alone. The notice of a damaged library has an OK as well, so a
    // test that shows both could not tell them apart here.
    void dismissAlert() { host->find(ui::byLabel("OK")).tap(); }
};

TEST_F(ThemesViewTests, MyThemesAppearsBetweenBuiltInAndExamplesOnceALibraryHoldsATheme) {
    open();
    EXPECT_TRUE(host->find(ui::byId("themes")).exists());
    EXPECT_TRUE(host->find(ui::byText("Built-in")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_FALSE(host->find(ui::byText("My themes")).exists());
    EXPECT_TRUE(card("system").exists());
    EXPECT_TRUE(card("neon").exists());
    EXPECT_TRUE(card(PelyxTheme::examples().back().id.rawValue).exists());
    EXPECT_TRUE(
        host->find(ui::byText(
                       "Example themes show how a product theme is declared. Their colours are illustrations, not the "
                       "palettes of those products."))
            .exists());

    // Saved straight into the store while the window is open. The window is not reopened, so the
    // new section can only appear because the screen follows the library.
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-calm")));
    ASSERT_TRUE(host->find(ui::byText("My themes")).exists());
    EXPECT_LT(top("Built-in"), top("My themes"));
    EXPECT_LT(top("My themes"), top("Examples"));
    EXPECT_TRUE(card("custom-calm").exists());
}

TEST_F(ThemesViewTests, TheGridAddsColumnsOf158To280PointsAsTheColumnWidens) {
    struct Case {
        double width;
        std::size_t columns;
    };
    // A row of n columns needs at least n times 158 points plus n - 1 gaps of 14. Two need 330, so
    // 300 holds one; three need 502, so 420 holds two; six need 1018 and seven 1190, so 1100 holds
    // six.
    for (const Case c : {Case{300, 1}, Case{420, 2}, Case{1100, 6}}) {
        open({}, {c.width, 2600});
        const ui::Rect first = card("system").frame();
        std::size_t columns = 0;
        double previousMaxX = 0;
        for (const PelyxTheme& theme : PelyxTheme::builtIn()) {
            const ui::Rect frame = card(theme.id.rawValue).frame();
            // Cards of one row share their top edge exactly, so the first card with another top
            // starts the second row and ends the count.
            if (frame.minY() != first.minY()) break;
            EXPECT_GE(frame.width(), 158) << c.width;
            EXPECT_LE(frame.width(), 280) << c.width;
            // The first card has no neighbour on its left, and previousMaxX is still 0 for it.
            if (columns > 0) {
                EXPECT_DOUBLE_EQ(frame.minX() - previousMaxX, ThemesView::gridSpacing) << c.width;
            }
            previousMaxX = frame.maxX();
            ++columns;
        }
        EXPECT_EQ(columns, c.columns) << c.width;
        // Indices start at 0, so the column count is also the index of the first card in row two:
        // with 2 columns that is card 2. The widest case reads index 6 and therefore needs at
        // least seven built-in themes.
        const std::size_t secondRow = c.columns;  // the first card of the next row, 14 points lower
        EXPECT_DOUBLE_EQ(card(PelyxTheme::builtIn()[secondRow].id.rawValue).frame().minY() - first.maxY(),
                         ThemesView::gridSpacing)
            << c.width;
    }
}

TEST_F(ThemesViewTests, TheNoticeOfADamagedLibraryTellsWhetherTheBackupWasRestoredUntilOK) {
    const std::string library = folder.path("themes.json");
    struct Case {
        bool hasBackup;
        std::string text;
    };
    for (const Case& c :
         {Case{true, "Your theme library was damaged. The last backup was restored and the damaged file was kept."},
          Case{false, "Your theme library was damaged and could not be restored. The damaged file was kept."}}) {
        // The files are put in place before open(), because the notice tells what was found when
        // the library was loaded.
        TemporaryFolder::write(library, "{ damaged");
        // The backup is a valid library without themes. Both cases share one folder, so the second
        // has to remove the backup the first one left, or it would be restored again.
        if (c.hasBackup)
            TemporaryFolder::write(library + ".bak", R"({"schemaVersion": 1, "themes": []})");
        else
            (void)fnd::Files::remove(library + ".bak");
        open();
        ASSERT_TRUE(host->find(ui::byLabel(c.text)).exists()) << c.text;
        EXPECT_EQ(host->find(ui::byLabel(c.text)).symbolName(), "exclamationmark.triangle");
        host->find(ui::byLabel("OK")).tap();
        EXPECT_FALSE(host->find(ui::byLabel(c.text)).exists());
        // OK must clear the notice in the store and not just hide it on the screen.
        EXPECT_EQ(model->themes().recoveryNotice(), std::nullopt);
        // The window goes before the model it shows. With both gone, the next round starts from
        // the files alone.
        host.reset();
        model.reset();
    }
}

// A library read in part names the files the user finds its themes in: the original, and the
// backup of the library before it, which the saves that follow turn over.
TEST_F(ThemesViewTests, TheNoticeOfALibraryReadInPartNamesWhereTheOriginalAndItsBackupWereKept) {
    const std::string library = folder.path("themes.json");
    // A single exported theme stands where the library document belongs. It is valid JSON but not
    // in the library's form, which the store must report as a library read in part, not as a
    // damaged one.
    const std::string exported = PelyxThemeCodec::encode(custom("custom-travel", "Travel")).value();
    for (const bool hasBackup : {true, false}) {
        SCOPED_TRACE(hasBackup ? "with a backup" : "without a backup");
        TemporaryFolder::write(library, exported);
        if (hasBackup)
            TemporaryFolder::write(library + ".bak", R"({"schemaVersion": 1, "themes": []})");
        else
            (void)fnd::Files::remove(library + ".bak");
        open();
        ASSERT_TRUE(model->themes().recoveryNotice().has_value());
        // The store picks the names of the kept files, so the expected words further down are put
        // together from the notice itself.
        const ThemeStore::Notice kept = *model->themes().recoveryNotice();
        EXPECT_EQ(kept.kind, ThemeStore::Notice::Kind::partial);
        // The kept file must hold the original unchanged, character for character, as the user may
        // have to recover themes from it.
        EXPECT_EQ(TemporaryFolder::read(folder.path(kept.file)), exported);
        EXPECT_EQ(kept.backupCopy.has_value(), hasBackup);
        const std::string text =
            "Some themes in your library could not be read and were left out. The original file was kept in the "
            "data folder as " +
            kept.file +
            (hasBackup ? ", and the library's last backup, which may hold your earlier themes, as " + *kept.backupCopy
                       : std::string()) +
            ".";
        ASSERT_TRUE(host->find(ui::byLabel(text)).exists()) << text;
        host->find(ui::byLabel("OK")).tap();
        EXPECT_FALSE(host->find(ui::byLabel(text)).exists());
        host.reset();
        model.reset();
    }
}

TEST_F(ThemesViewTests, ALibraryTheStudioMayNotOpenIsNamedSoUntilOK) {
    const std::string library = folder.path("themes.json");
    TemporaryFolder::write(library, R"({"schemaVersion": 1, "themes": []})");
    // The content is a valid library, so a refusal can only come from the permissions. Mode 0
    // takes them from the owner too, but a privileged process can read the file all the same; the
    // test is skipped there.
    ASSERT_EQ(::chmod(library.c_str(), 0), 0);
    const ObeyedPermissions permissions;
    if (!permissions.holds()) GTEST_SKIP() << "file permissions cannot be made to stop this process";
    open();
    const std::string text =
        "Your theme library could not be opened: the studio is not allowed to read its file. The file "
        "was left as it is; no theme can be saved until it can be read.";
    ASSERT_TRUE(host->find(ui::byLabel(text)).exists());
    host->find(ui::byLabel("OK")).tap();
    EXPECT_FALSE(host->find(ui::byLabel(text)).exists());
}

TEST_F(ThemesViewTests, NewThemeCopiesThePreviewThemeAndOpensTheEditorOnIt) {
    open({"-studioTheme", "crystal"});
    host->find(ui::byId("new-theme")).tap();
    ASSERT_EQ(ui::presentedSheets(*host).size(), 1u);
    EXPECT_GE(ui::presentedSheets(*host)[0].frame.width(), ThemesView::editorMinimumWidth);
    // The copy is in the library as soon as the editor opens, before Save is pressed.
    ASSERT_EQ(model->themes().customThemes().size(), 1u);
    const PelyxTheme& created = model->themes().customThemes()[0];
    // The identifier is "custom-" followed by that of the copied theme, here "crystal"; the name
    // does not come from the source.
    EXPECT_EQ(created.id, PelyxThemeID("custom-crystal"));
    EXPECT_EQ(created.name, "My theme");
    EXPECT_EQ(created.light, PelyxTheme::crystal().light);
    EXPECT_EQ(created.radii, PelyxTheme::crystal().radii);
    EXPECT_TRUE(host->find(ui::byText("custom-crystal")).exists());  // the editor's identifier row
    // Making a theme leaves the preview theme alone, so the second press below copies crystal
    // again.
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("crystal"));

    host->find(ui::byLabel("Close")).tap();
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
    host->find(ui::byId("new-theme")).tap();
    // The first copy stayed in the library although its editor was closed without Save. Its
    // identifier is taken, so the next copy gets the suffix -2.
    EXPECT_EQ(model->themes().customThemes().back().id, PelyxThemeID("custom-crystal-2"));
}

TEST_F(ThemesViewTests, InANarrowWindowTheEditorFitsTheWindowWithSaveInReach) {
    open({}, {420, 820}, ui::UserInterfaceSizeClass::compact);
    host->find(ui::byId("new-theme")).tap();
    ASSERT_EQ(ui::presentedSheets(*host).size(), 1u);
    EXPECT_LE(ui::presentedSheets(*host)[0].frame.width(), 420);
    const ui::Rect save = host->find(ui::byId("theme-save")).frame();
    // Both edges are checked against the window's own, 0 and 420: a sheet of the right width could
    // still push its Save button past either side.
    EXPECT_GE(save.minX(), 0);
    EXPECT_LE(save.maxX(), 420);
}

TEST_F(ThemesViewTests, InAShortWindowTheEditorKeepsItsBarAndCloseWithinItsSheet) {
    for (const double height : {600.0, 640.0, 820.0}) {
        open({}, {900, height});
        host->find(ui::byId("new-theme")).tap();
        ASSERT_EQ(ui::presentedSheets(*host).size(), 1u) << height;
        const ui::Rect sheet = ui::presentedSheets(*host)[0].frame;
        // The sheet has to end within the window and each control within the sheet. Only the two
        // checks together show that the controls are not cut off at the bottom.
        EXPECT_LE(sheet.maxY(), height) << height;
        for (const ui::Query& control : {ui::byId("theme-save"), ui::byLabel("Close")}) {
            const ui::Rect frame = host->find(control).frame();
            EXPECT_GE(frame.minY(), sheet.minY()) << control.description() << " at " << height;
            EXPECT_LE(frame.maxY(), sheet.maxY()) << control.description() << " at " << height;
        }
    }
}

TEST_F(ThemesViewTests, NewThemeStartsFromSystemWhenThePreviewThemeIsUnknown) {
    open();
    // The whole configuration is copied, changed in one field and set again, so the other preview
    // settings stay as they were.
    PreviewConfiguration preview = model->preview();
    preview.themeID = "gone";
    model->setPreview(preview);
    host->find(ui::byId("new-theme")).tap();
    ASSERT_EQ(model->themes().customThemes().size(), 1u);
    // No theme is called "gone", so the identifier shows which theme was copied in its place.
    EXPECT_EQ(model->themes().customThemes()[0].id, PelyxThemeID("custom-system"));
}

TEST_F(ThemesViewTests, AFullLibraryOpensNoEditorAndSaysWhy) {
    std::vector<PelyxTheme> themes;
    for (std::size_t index = 0; index < ThemeStore::maximumCustomThemes; ++index)
        themes.push_back(custom("custom-" + std::to_string(index)));
    // The full library is written as a file before the window opens, so the screen starts at the
    // limit without a save for each theme.
    TemporaryFolder::write(folder.path("themes.json"),
                           fnd::writeJson(ThemeLibraryDocument{1, themes}.toJson()).value());
    open();
    // Confirms that loading kept all the themes. With fewer, the presses below would find room and
    // prove nothing.
    ASSERT_EQ(model->themes().customThemes().size(), ThemeStore::maximumCustomThemes);
    for (const auto& press :
         std::vector<std::function<void()>>{[&] { host->find(ui::byId("new-theme")).tap(); },
                                            [&] { chooseAction("custom-0", {"Duplicate and edit"}); }}) {
        press();
        EXPECT_TRUE(ui::presentedSheets(*host).empty());
        EXPECT_TRUE(host->find(ui::byText("Your library already holds 200 themes. Delete one to make room.")).exists());
        // The alert is closed before the next press, so the message found then belongs to that
        // press.
        dismissAlert();
        EXPECT_EQ(model->themes().customThemes().size(), ThemeStore::maximumCustomThemes);
    }
}

// With a library file that cannot be written, nothing the user does adds a card that would be
// gone at the next start, and every refusal says so in words that fit it.
class ThemesViewBlockedTests : public ThemesViewTests, public ::testing::WithParamInterface<BlockedWrites::Kind> {};

TEST_P(ThemesViewBlockedTests, NothingTheLibraryCannotKeepAppearsAndTheUserIsTold) {
    if (!BlockedWrites::works(GetParam())) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    open();
    // The one theme the library can keep, saved while writing still works. The cases below act on
    // its card.
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-calm", "Calm")));
    const std::vector<PelyxTheme> before = model->themes().customThemes();
    PelyxTheme imported = PelyxTheme::ocean();
    // Only the name changes. The identifier stays "ocean", so a successful import would add the
    // card custom-ocean that is checked for below.
    imported.name = "Sea";
    const std::string themeFile = writeFile("sea.json", PelyxThemeCodec::encode(imported).value());
    // What has to be written is written above this line: the saved theme and the file to import.
    BlockedWrites blocked(GetParam(), folder.path("themes.json"));

    struct Case {
        std::string action;
        std::function<void()> press;
    };
    const std::vector<Case> cases{
        {"New theme", [&] { host->find(ui::byId("new-theme")).tap(); }},
        {"Duplicate and edit", [&] { chooseAction("custom-calm", {"Duplicate and edit"}); }},
        {"Import theme",
         [&] {
             // The answer is queued before the tap, so it is waiting when the dialog asks for a
             // file.
             host->fakeFileDialogs().queueAnswer({themeFile});
             host->find(ui::byId("import-theme")).tap();
         }},
        {"Delete", [&] { chooseAction("custom-calm", {"Delete"}); }},
    };
    for (const Case& c : cases) {
        // Each action is pressed twice, as a first refusal must leave nothing behind that makes
        // the second one behave differently.
        for (int press = 0; press < 2; ++press) {
            c.press();
            EXPECT_TRUE(ui::presentedSheets(*host).empty()) << c.action;
            const std::string said =
                c.action == "Delete" ? "The theme could not be deleted." : "The theme could not be saved.";
            EXPECT_TRUE(host->find(ui::byText(said)).exists()) << c.action;
            dismissAlert();
            EXPECT_EQ(model->themes().customThemes(), before) << c.action;
            EXPECT_TRUE(card("custom-calm").exists()) << c.action;
            // These are the identifiers the actions would have used: custom-calm-2 for the
            // duplicate, custom-system for the new theme and custom-ocean for the import.
            EXPECT_FALSE(card("custom-calm-2").exists()) << c.action;
            EXPECT_FALSE(card("custom-system").exists()) << c.action;
            EXPECT_FALSE(card("custom-ocean").exists()) << c.action;
            // A successful import also switches the preview theme, so a refused one must leave it
            // at system.
            EXPECT_EQ(model->preview().themeID, PelyxThemeID("system")) << c.action;
        }
    }

    // The next start shows the library the file holds.
    blocked.lift();
    // The new model reads the file again. Finding the earlier list in it shows that none of the
    // eight refused presses changed what is stored.
    host.reset();
    model.reset();
    open();
    EXPECT_EQ(model->themes().customThemes(), before);
    EXPECT_TRUE(card("custom-calm").exists());
}

// Runs the test once for each way of blocking. The last argument names the runs, and GoogleTest
// accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Blockers, ThemesViewBlockedTests,
                         ::testing::Values(BlockedWrites::Kind::readOnlyFolder, BlockedWrites::Kind::directoryInPlace),
                         [](const auto& info) { return blockerName(info.param); });

TEST_F(ThemesViewTests, ImportingAGoodFileSavesItUnderAFreeIdentifierAndUsesItInPreviews) {
    open();
    PelyxTheme theme = PelyxTheme::ocean();
    theme.name = "Sea";
    host->fakeFileDialogs().queueAnswer({writeFile("sea.json", PelyxThemeCodec::encode(theme).value())});
    host->find(ui::byId("import-theme")).tap();
    ASSERT_EQ(host->fakeFileDialogs().requests().size(), 1u);
    EXPECT_EQ(host->fakeFileDialogs().requests()[0].allowedExtensions, std::vector<std::string>{"json"});
    EXPECT_TRUE(host->find(ui::byText("Theme imported.")).exists());
    // A built-in theme already has the identifier "ocean", so the import is stored as custom-ocean
    // and the previews switch to it.
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("custom-ocean"));
    dismissAlert();
    EXPECT_FALSE(host->find(ui::byText("Theme imported.")).exists());
    EXPECT_TRUE(isSelected("custom-ocean"));
}

TEST_F(ThemesViewTests, ImportingABrokenFileShowsTheReadersMessageAndChangesNothing) {
    open();
    // The extension passes the dialog's filter, so it is the content that must be refused.
    host->fakeFileDialogs().queueAnswer({writeFile("notes.json", "Dear diary")});
    host->find(ui::byId("import-theme")).tap();
    EXPECT_TRUE(host->find(ui::byText("The theme file cannot be read: it is not valid JSON.")).exists());
    EXPECT_TRUE(host->find(ui::byText("Themes")).exists());
    EXPECT_TRUE(model->themes().customThemes().empty());
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("system"));
    // Closes the alert without its OK button; the message has to go this way too.
    host->dismissPresentation();
    EXPECT_FALSE(host->find(ui::byText("The theme file cannot be read: it is not valid JSON.")).exists());

    host->fakeFileDialogs().queueAnswer({});  // cancelled: nothing at all
    host->find(ui::byId("import-theme")).tap();
    // An alert still open from the first import would show its OK here, so this check relies on
    // the dismissal above.
    EXPECT_FALSE(host->find(ui::byLabel("OK")).exists());
}

TEST_F(ThemesViewTests, EditingACustomThemeAndSavingReplacesItAndClosesTheSheet) {
    open();
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-calm", "Calm")));
    chooseAction("custom-calm", {"Edit"});
    ASSERT_EQ(ui::presentedSheets(*host).size(), 1u);
    ui::chooseMenuItem(*host, ui::byLabel("Density"), {"Comfortable"});
    host->find(ui::byId("theme-save")).tap();
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
    // Still one theme: the edited one took the place of the old under the same identifier.
    ASSERT_EQ(model->themes().customThemes().size(), 1u);
    EXPECT_EQ(model->themes().customThemes()[0].density, PelyxDensity::comfortable);
    // The window opened with the system theme in use, so the selection has moved to the edited
    // theme by now.
    EXPECT_TRUE(isSelected("custom-calm"));
}

}  // namespace
