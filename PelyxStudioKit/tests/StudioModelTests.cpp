/*
 * Runs StudioModel against real files in a temporary folder: launch options, playground and
 * favourites saves, failure notices, change notifications, deep links and stores shared between
 * windows. A test opens a model, changes it, then looks at its state or at the files. Playground
 * changes wait for the next turn of the main loop, so a test calls turn() before it reads the
 * file, while favourites are written during the call that changes them. Opening a second model on
 * the same folder stands for a restart once the first has been reset, and for a second window
 * while the first still lives.
 */
#include "PelyxStudioKit/Model/StudioModel.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"
#include "support/BlockedWrites.h"
#include "support/EnglishTextsTest.h"
#include "support/ObeyedPermissions.h"
#include "support/TemporaryFolder.h"
#include "support/TestCatalog.h"

namespace {

// Gives each test its own folder, clock and full catalogue. Models are locals of the test bodies,
// so they end, and write what still waits, before the folder and the clock go away.
class StudioModelTests : public EnglishTextsTest {
protected:
    // The fixture's folder goes in front of the test's own arguments. As the first occurrence of a
    // flag wins, a test cannot point the model at another folder by passing the flag again.
    StudioLaunchOptions launch(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.begin(), {"PelyxStudio", "-studioDataDirectory", folder.path()});
        return StudioLaunchOptions(arguments);
    }
    // Returns a pointer so that a test can end the model early with reset() and then look at what
    // it left on disk.
    std::unique_ptr<StudioModel> open(std::vector<std::string> arguments = {}) const {
        return std::make_unique<StudioModel>(catalog, launch(std::move(arguments)));
    }
    std::string playgroundFile() const { return folder.path("playground.json"); }
    // One turn of the main loop: the saves it scheduled are written.
    void turn() { clock.runUntilIdle(); }

    // The models are not handed this clock, yet the saves they post run when turn() drives it.
    // Without a turn the playground file stays as it was.
    fnd::TestClock clock;
    TemporaryFolder folder;
    const ComponentCatalog catalog = TestCatalog::full();
};

TEST_F(StudioModelTests, StartsAtHomeWithTheFormTemplateAndWritesNothing) {
    const auto model = open();
    EXPECT_EQ(model->section(), StudioSection::home);
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);
    EXPECT_EQ(model->filter(), CatalogFilter{});
    EXPECT_EQ(model->preview(), PreviewConfiguration{});
    EXPECT_EQ(model->playground().name, "Form");
    EXPECT_EQ(model->selectedNodeID(), std::nullopt);
    // The form template lives in memory until the first change, so just opening the studio leaves
    // no file behind.
    EXPECT_TRUE(fnd::Files::list(folder.path()).value().empty());
}

TEST_F(StudioModelTests, LaunchComponentOpensTheCatalogueUnlessASectionIsGiven) {
    const auto catalogue = open({"-studioComponent", "pelyx-slider"});
    EXPECT_EQ(catalogue->section(), StudioSection::catalog);
    EXPECT_EQ(catalogue->selectedComponentID(), "pelyx-slider");

    // A section given by flag wins over the move to the catalogue, but the component stays
    // selected.
    const auto home = open({"-studioComponent", "pelyx-slider", "-studioSection", "home"});
    EXPECT_EQ(home->section(), StudioSection::home);
    EXPECT_EQ(home->selectedComponentID(), "pelyx-slider");
}

TEST_F(StudioModelTests, LaunchThemeMustExistWhileAppearanceAndBackdropApply) {
    // The theme id has a valid form, so the launch options let it through; the model finds no such
    // theme and stays with "system". The other two values apply all the same.
    const auto missing =
        open({"-studioTheme", "well-formed-but-absent", "-studioAppearance", "dark", "-studioBackdrop", "scene"});
    EXPECT_EQ(missing->preview().themeID, PelyxThemeID("system"));
    EXPECT_EQ(missing->preview().appearance, PelyxAppearance::dark);
    EXPECT_EQ(missing->preview().backdrop, PreviewBackdrop::scene);
    EXPECT_EQ(missing->resolvedTheme(), PelyxTheme::system());

    EXPECT_EQ(open({"-studioTheme", "ocean"})->preview().themeID, PelyxThemeID("ocean"));
}

TEST_F(StudioModelTests, LaunchTemplateReplacesTheStoredPlaygroundInMemoryOnly) {
    // Stores a messaging playground first, then ends the model, so that the launch template has
    // something on disk it could wrongly replace.
    auto first = open();
    first->loadTemplate(PlaygroundTemplate::messaging);
    turn();
    const std::string stored = TemporaryFolder::read(playgroundFile());
    first.reset();

    const auto withTemplate = open({"-studioTemplate", "dashboard"});
    EXPECT_EQ(withTemplate->playground().name, "Dashboard");
    EXPECT_EQ(TemporaryFolder::read(playgroundFile()), stored);
    // The first edit is what puts the launch template on disk in place of the messaging
    // playground.
    withTemplate->modifyPlayground([](PlaygroundDocument& document) { document.name = "Edited"; });
    turn();
    EXPECT_NE(TemporaryFolder::read(playgroundFile()), stored);
    EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs()).value().name,
              "Edited");

    // "Dashboard" is the title, not the template's name "dashboard", so it is ignored and the
    // stored playground loads.
    EXPECT_EQ(open({"-studioTemplate", "Dashboard"})->playground().name, "Edited");
}

TEST_F(StudioModelTests, DamagedPlaygroundFallsBackToTheLaunchOrFormTemplate) {
    // This is valid JSON but not a playground that can be read, whereas the lone brace further
    // down is not even JSON. Both lead to a template.
    TemporaryFolder::write(playgroundFile(), R"({"schemaVersion": 2})");
    EXPECT_EQ(open({"-studioTemplate", "nonsense"})->playground().name, "Form");
    // Opening alone takes the damaged file away from its path, before anything is changed or
    // saved.
    EXPECT_FALSE(TemporaryFolder::exists(playgroundFile()));
    TemporaryFolder::write(playgroundFile(), "{");
    EXPECT_EQ(open({"-studioTemplate", "map"})->playground().name, "Map");
}

TEST_F(StudioModelTests, PlaygroundIsSavedOnlyWhenItChanges) {
    const auto model = open();
    const PlaygroundDocument same = model->playground();
    // An equal document is no change, so no save is scheduled and no file appears after the turn.
    model->setPlayground(same);
    turn();
    EXPECT_FALSE(TemporaryFolder::exists(playgroundFile()));

    // Selects a node first, so that the check below shows loadTemplate clearing a selection that
    // belonged to the old document.
    model->setSelectedNodeID(model->playground().root.id);
    model->loadTemplate(PlaygroundTemplate::map);
    turn();
    const std::string firstSave = TemporaryFolder::read(playgroundFile());
    EXPECT_EQ(model->selectedNodeID(), std::nullopt);
    // Loading the same template again still counts as a change: the new text differs from the
    // first save, which becomes the backup.
    model->loadTemplate(PlaygroundTemplate::map);
    turn();
    EXPECT_NE(TemporaryFolder::read(playgroundFile()), firstSave);
    EXPECT_EQ(TemporaryFolder::read(playgroundFile() + ".bak"), firstSave);
}

TEST_F(StudioModelTests, ChangesOfOneTurnAreSavedOnceAtItsEnd) {
    // Every step of a slider drag changes the playground; the file is written once per turn,
    // so its backup is the state before the whole turn, not before the last step.
    const auto model = open();
    // This first save provides the file that the backup is compared with after the drag.
    model->loadTemplate(PlaygroundTemplate::map);
    turn();
    const std::string beforeTheDrag = TemporaryFolder::read(playgroundFile());
    for (int step = 1; step <= 5; ++step)
        model->modifyPlayground(
            [step](PlaygroundDocument& document) { document.name = "Step " + std::to_string(step); });
    // Five changes have been made, yet nothing is written until the turn ends.
    EXPECT_EQ(TemporaryFolder::read(playgroundFile()), beforeTheDrag);
    turn();
    EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs()).value().name,
              "Step 5");
    // With one write per step the backup would hold "Step 4" here.
    EXPECT_EQ(TemporaryFolder::read(playgroundFile() + ".bak"), beforeTheDrag);

    model->modifyPlayground([](PlaygroundDocument& document) { document.name = "Now"; });
    // Writes during the call: the file is read next without a turn.
    model->savePlaygroundNow();
    EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs()).value().name,
              "Now");
}

TEST_F(StudioModelTests, AChangeWaitingForItsSaveIsWrittenWhenTheModelEnds) {
    // The window closes (or the program ends) before the main loop turns again.
    auto model = open();
    model->modifyPlayground([](PlaygroundDocument& document) { document.name = "Last words"; });
    model.reset();
    EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs()).value().name,
              "Last words");
    // The job it had posted finds the model gone and does nothing.
    TemporaryFolder::write(playgroundFile(), "untouched");
    // Runs the job posted before the model ended; a late write would replace the marker text.
    turn();
    EXPECT_EQ(TemporaryFolder::read(playgroundFile()), "untouched");
}

// A playground that would pass the size its file may hold is not saved, and the notice carries
// the size it would take, as it grows; a failure of another kind drops the size (the folder is
// then to blame), and a save that works ends the notice.
TEST_F(StudioModelTests, APlaygroundRefusedForItsSizeIsToldWithTheSizeItWouldTake) {
    auto model = open();
    const PlaygroundDocument fitting = model->playground();
    // Copies the fitting playground and adds a button whose title has the given number of letters,
    // so the file would take more bytes than that number.
    const auto grown = [&](std::size_t letters) {
        PlaygroundDocument document = fitting;
        document.root.children.push_back(PlaygroundNode::makeComponent(
            "pelyx-button", {{"title", InspectorValue::text(std::string(letters, 'a'))}}));
        return document;
    };
    // The expected size is worked out from the document itself, by the measure of the store that
    // writes files, so it follows changes in the JSON layout.
    const auto refusedSize = [&](const PlaygroundDocument& document) {
        return SaveFailureNotice::Oversize{AtomicFileStore::writtenSize(document.toJson()).value(), 524'288};
    };
    // Both lengths pass the limit of 524'288 by themselves. The second refusal comes while the
    // first notice still stands, and its size must be the larger one, not that of the first.
    for (const std::size_t letters : {530'000u, 600'000u}) {
        model->setPlayground(grown(letters));
        turn();
        EXPECT_TRUE(model->showsSaveFailureNotice()) << letters;
        EXPECT_EQ(model->playgroundSaveFailureNotice().oversize(), refusedSize(grown(letters))) << letters;
        EXPECT_GT(model->playgroundSaveFailureNotice().oversize()->bytes, 524'288u);
    }
    EXPECT_FALSE(TemporaryFolder::exists(playgroundFile()));

    {
        BlockedWrites blocked(BlockedWrites::Kind::directoryInPlace, playgroundFile());
        // This document fits, so the save fails for the directory in its way and not for its size.
        model->setPlayground(fitting);
        turn();
        EXPECT_TRUE(model->showsSaveFailureNotice());
        EXPECT_EQ(model->playgroundSaveFailureNotice().oversize(), std::nullopt);
    }
    // The blocker has gone with its scope. A new change is needed here, because setting the same
    // playground again would schedule no save.
    model->modifyPlayground([](PlaygroundDocument& document) { document.name = "Smaller"; });
    turn();
    EXPECT_FALSE(model->showsSaveFailureNotice());
    EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs()).value().name,
              "Smaller");
}

// Favourites and the playground are saved without a word; when their files cannot be written
// the window says so once per run of failures of each, and the changes live on in memory.
class StudioModelBlockedTests : public StudioModelTests, public ::testing::WithParamInterface<BlockedWrites::Kind> {
protected:
    std::string favoritesFile() const { return folder.path("favorites.json"); }
    // Reads the file and not the store, since the two differ while writes are blocked.
    std::vector<std::string> favoritesOnDisk() const {
        return FavoritesDocument::decode(TemporaryFolder::read(favoritesFile())).value().componentIDs;
    }
    std::string playgroundNameOnDisk() const {
        return PlaygroundDocument::decode(TemporaryFolder::read(playgroundFile()), catalog.composableIDs())
            .value()
            .name;
    }
    // Includes the turn, so the save has been tried by the time this returns.
    void rename(StudioModel& model, const std::string& name) {
        model.modifyPlayground([&](PlaygroundDocument& document) { document.name = name; });
        turn();
    }
};

TEST_P(StudioModelBlockedTests, FailedSilentSavesAreToldOnceAndKeepTheChangesInMemory) {
    if (!BlockedWrites::works(GetParam())) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    using IDs = std::vector<std::string>;
    auto model = open();
    model->favorites().toggle("pelyx-button");
    rename(*model, "Saved");
    ASSERT_EQ(favoritesOnDisk(), IDs{"pelyx-button"});
    {
        // One blocker per file, because favourites and the playground fail, and are told,
        // separately.
        BlockedWrites favorites(GetParam(), favoritesFile());
        BlockedWrites playground(GetParam(), playgroundFile());

        model->favorites().toggle("pelyx-card");
        // No turn comes before this check: the failed favourites save is known as soon as toggle
        // returns.
        EXPECT_TRUE(model->showsSaveFailureNotice());
        EXPECT_EQ(model->favorites().componentIDs(), (IDs{"pelyx-button", "pelyx-card"}));
        model->dismissSaveFailureNotice();
        model->favorites().toggle("pelyx-badge");  // the same run of failures: told already
        EXPECT_FALSE(model->showsSaveFailureNotice());
        EXPECT_EQ(model->favorites().componentIDs(), (IDs{"pelyx-button", "pelyx-card", "pelyx-badge"}));

        rename(*model, "Unsaved");
        // The favourites notice was dismissed, but the playground starts a run of failures of its
        // own, so the notice shows again.
        EXPECT_TRUE(model->showsSaveFailureNotice());
        EXPECT_EQ(model->playground().name, "Unsaved");
        model->dismissSaveFailureNotice();
        // The model is reset below while the blockers still stand. If they were lifted first, a
        // write at the model's end could put these changes on disk.
        rename(*model, "Still unsaved");
        EXPECT_FALSE(model->showsSaveFailureNotice());

        // The user quits without mending the folder: the files keep what they held.
        model.reset();
    }
    model = open();
    // The new model holds what the files held before the failures, and those failures leave it no
    // notice.
    EXPECT_EQ(model->favorites().componentIDs(), IDs{"pelyx-button"});
    EXPECT_EQ(model->playground().name, "Saved");
    EXPECT_FALSE(model->showsSaveFailureNotice());

    // A save that works ends the run; the next failure is told again.
    {
        BlockedWrites favorites(GetParam(), favoritesFile());
        model->favorites().toggle("pelyx-card");
        ASSERT_TRUE(model->showsSaveFailureNotice());
        favorites.lift();
        // The whole list is written, so this save also brings in "pelyx-card", whose own save had
        // failed.
        model->favorites().toggle("pelyx-badge");
        EXPECT_FALSE(model->showsSaveFailureNotice());
        EXPECT_EQ(favoritesOnDisk(), (IDs{"pelyx-button", "pelyx-card", "pelyx-badge"}));
    }
    BlockedWrites again(GetParam(), favoritesFile());
    // The earlier success ended the run, so this failure counts as the first of a new one and is
    // told.
    model->favorites().toggle("pelyx-badge");
    EXPECT_TRUE(model->showsSaveFailureNotice());
}

// Runs the test once for each way of blocking writes and puts the blocker's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(Blockers, StudioModelBlockedTests,
                         ::testing::Values(BlockedWrites::Kind::readOnlyFolder, BlockedWrites::Kind::directoryInPlace),
                         [](const auto& info) { return blockerName(info.param); });

// Favourites or a playground the studio may not open are said at start not to be kept, and no
// change replaces the files.
TEST_F(StudioModelTests, FilesThatMayNotBeOpenedAreToldAtStartAndKept) {
    // Each round locks one file and leaves the other free, so the free one shows that saving still
    // works while the locked one is kept.
    for (const std::string name : {"favorites.json", "playground.json"}) {
        const std::string path = folder.path(name);
        TemporaryFolder::write(path, "{}");
        // With mode 0 the file exists but may not be opened, a case apart from a missing file or a
        // damaged one.
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
        {
            const ObeyedPermissions permissions;
            if (!permissions.holds()) GTEST_SKIP() << "file permissions cannot be made to stop this process";
            // The model lives inside this scope, so whatever it writes as it ends also meets the
            // locked file.
            auto model = open();
            EXPECT_TRUE(model->showsSaveFailureNotice()) << name;
            model->favorites().toggle("pelyx-card");
            model->modifyPlayground([](PlaygroundDocument& document) { document.name = "Changed"; });
            turn();
        }
        // The other document saved its change; nothing was moved aside or backed up.
        EXPECT_EQ(fnd::Files::list(folder.path()).value(),
                  (std::vector<std::string>{"favorites.json", "playground.json"}));
        // The file must be readable again before its content can be compared.
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(TemporaryFolder::read(path), "{}");
        // Clears the file for the next round. Round two then has its favourites saved to a fresh
        // path; over an older file, that save could leave a backup and add a third name to the
        // listing.
        ASSERT_TRUE(fnd::Files::remove(path).ok());
    }
}

TEST_F(StudioModelTests, PropertiesNotifyOnlyOnRealChange) {
    const auto model = open();
    // Counted after opening, so notifications sent during the start do not matter.
    const auto start = model->notificationCount();
    // Each of these setters receives the value the model already holds, so the count must stand
    // still.
    model->setSection(StudioSection::home);
    model->setFilter(CatalogFilter{});
    model->setPreview(PreviewConfiguration{});
    model->setSelectedComponentID(std::nullopt);
    model->setSelectedNodeID(std::nullopt);
    model->setPlayground(model->playground());
    EXPECT_EQ(model->notificationCount(), start);
    model->setFilter(CatalogFilter{"slider"});
    // Exactly one notification for one real change, so listeners do not redraw twice.
    EXPECT_EQ(model->notificationCount(), start + 1);
    EXPECT_EQ(model->filteredDescriptors().size(), 1u);
}

TEST_F(StudioModelTests, DeepLinksNeedTheSchemeAHostAndAKnownArgument) {
    const auto model = open();
    const struct {
        const char* url;
        bool isHandled;
    } refused[] = {
        {"https://component/pelyx-button", false},
        {"pelyxstudio:component/pelyx-button", false},
        {"pelyxstudio://component", false},
        {"pelyxstudio://component/", false},
        {"pelyxstudio://component/pelyx-nothing", false},
        {"pelyxstudio://section/Themes", false},
        {"pelyxstudio://section", false},
        {"pelyxstudio://theme/nobody", false},
        {"pelyxstudio://elsewhere/home", false},
        {"not a url at all", false},
        {"", false},
    };
    const auto before = model->notificationCount();
    // The links to "pelyx-nothing" and "nobody" have a valid form and are refused because the
    // model knows no such component or theme. A refused link must not notify either.
    for (const auto& each : refused) EXPECT_EQ(model->open(std::string_view(each.url)), each.isHandled) << each.url;
    EXPECT_EQ(model->notificationCount(), before);

    // Just the first segment after the host counts; the further segments, the query and the
    // fragment are passed over.
    EXPECT_TRUE(model->open("pelyxstudio://component/pelyx-button/more/segments?query#fragment"));
    EXPECT_EQ(model->selectedComponentID(), "pelyx-button");
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(model->open("pelyxstudio://section/playground"));
    EXPECT_EQ(model->section(), StudioSection::playground);
    // "%2D" is an encoded hyphen, so the id is decoded before it is looked up.
    EXPECT_TRUE(model->open("pelyxstudio://component/pelyx%2Dcard"));
    EXPECT_EQ(model->selectedComponentID(), "pelyx-card");
    // Schemes know no case: the desktop may hand over a link as the user typed it.
    EXPECT_TRUE(model->open("PELYXSTUDIO://component/pelyx-button"));
    EXPECT_EQ(model->selectedComponentID(), "pelyx-button");
    EXPECT_TRUE(model->open("PelyxStudio://section/themes"));
    EXPECT_EQ(model->section(), StudioSection::themes);
}

TEST_F(StudioModelTests, ThemeLinkSelectsTheThemeAndAlwaysNotifies) {
    const auto model = open();
    // The link can work only if the theme exists, so one is saved first.
    ASSERT_TRUE(model->themes().saveTheme(PelyxTheme("my-brand", "Brand")));
    EXPECT_TRUE(model->open("pelyxstudio://theme/my-brand"));
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("my-brand"));
    EXPECT_EQ(model->section(), StudioSection::themes);
    EXPECT_EQ(model->resolvedTheme().name, "Brand");
    const auto before = model->notificationCount();
    // Neither the theme nor the section changes this time, yet the model notifies, unlike the
    // setters, which stay silent for an equal value.
    EXPECT_TRUE(model->open("pelyxstudio://theme/my-brand"));
    EXPECT_GT(model->notificationCount(), before);
}

TEST_F(StudioModelTests, SelectingAnUnknownComponentChangesNothing) {
    const auto model = open();
    // The id is looked up before anything is set, so there is no move to the catalogue with
    // nothing selected.
    model->selectComponent("pelyx-nothing");
    EXPECT_EQ(model->section(), StudioSection::home);
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);
}

TEST_F(StudioModelTests, FavouriteDescriptorsSkipIdsTheCatalogueLacks) {
    // Built by hand, because open() uses the full catalogue and this test needs one without the
    // badge.
    const StudioModel model(TestCatalog::fullWithout({"pelyx-badge"}), launch());
    model.favorites().setComponentIDs({"pelyx-chart", "pelyx-badge", "pelyx-button"});
    std::vector<std::string> ids;
    for (const ComponentDescriptor& each : model.favoriteDescriptors()) ids.push_back(each.id());
    // The badge drops out and the others keep the order of the favourites, chart before button.
    EXPECT_EQ(ids, (std::vector<std::string>{"pelyx-chart", "pelyx-button"}));
}

TEST_F(StudioModelTests, ResolvedThemeCarriesThePreviewDensity) {
    const auto model = open();
    PreviewConfiguration preview = model->preview();
    preview.density = PelyxDensity::compact;
    model->setPreview(preview);
    // The density comes from the preview and replaces the theme's own; the rest must equal the
    // system theme.
    PelyxTheme expected = PelyxTheme::system();
    expected.density = PelyxDensity::compact;
    EXPECT_EQ(model->resolvedTheme(), expected);
}

TEST_F(StudioModelTests, WindowsOnOneFolderShareTheirStores) {
    const auto first = open();
    const auto second = open();
    // Compares addresses: the windows must hold the same store, not equal copies.
    EXPECT_EQ(&first->themes(), &second->themes());
    EXPECT_EQ(&first->favorites(), &second->favorites());
    first->favorites().toggle("pelyx-card");
    // With separate copies the second window would write a list of just "pelyx-chart" and lose the
    // first window's card. The two themes below run the same risk.
    second->favorites().toggle("pelyx-chart");
    ASSERT_TRUE(first->themes().saveTheme(PelyxTheme("one", "One")));
    ASSERT_TRUE(second->themes().saveTheme(PelyxTheme("two", "Two")));
    // A store made directly on the folder shows what reached the disk, apart from what the windows
    // hold in memory.
    EXPECT_EQ(FavoritesStore(folder.path()).componentIDs(), (std::vector<std::string>{"pelyx-card", "pelyx-chart"}));
    EXPECT_EQ(ThemeStore(folder.path()).customThemes().size(), 2u);
}

}  // namespace
