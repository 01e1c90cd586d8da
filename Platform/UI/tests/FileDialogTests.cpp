// File importers and exporters through the window's dialogs, and sharing by saving or
// copying: the binding follows the dialog, answers reach the callback, files are written.

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/Presentations/ShareLink.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Runs file importing, exporting and sharing against a test host whose file dialogs and pasteboard
// are fakes. A test sets a bound flag or picks a menu item, gives the dialog an answer, and then
// checks the flag, the callback or the file on disk. The answer can be queued before the dialog is
// asked for, or handed over with answer() while the dialog is up. Each fixture test writes into a
// temporary directory of its own, removed in TearDown. A last, separate test checks size classes
// by window width.
struct FileDialogFixture : ::testing::Test {
    std::string directory;
    void SetUp() override { directory = fnd::Files::makeTemporaryDirectory("pelyx-ui-").value(); }
    void TearDown() override { (void)fnd::Files::remove(directory); }
    std::string read(const std::string& path) {
        // A failed read turns into a text that no expected content equals, so an unwritten file
        // shows up as an ordinary mismatch.
        return fnd::Files::readAll(path, 1 << 20).valueOr(std::string("<missing>"));
    }
};

TEST_F(FileDialogFixture, TheImporterAsksForItsTypesAndHandsBackTheChosenFiles) {
    uitest::BoundValue<bool> importing{false};
    // One inner vector per callback call. It is declared before the host, so it is destroyed after
    // it: the callback held by the host's view refers to it.
    std::vector<std::vector<std::string>> answers;
    ui::TestHost host(
        ui::Text("Themes").fileImporter(importing.binding(), std::vector<std::string>{"json"},
                                        [&](const std::vector<std::string>& paths) { answers.push_back(paths); }),
        {.size = {400, 300}});
    importing.set(true);
    host.update();
    // Fatal on failure, because the next line calls back() on the recorded requests.
    ASSERT_TRUE(host.fakeFileDialogs().isPresenting());
    EXPECT_EQ(host.fakeFileDialogs().requests().back().allowedExtensions, std::vector<std::string>{"json"});
    // Nothing was queued, so the dialog is still waiting and takes its answer here.
    host.fakeFileDialogs().answer({"/tmp/ocean.json"});
    host.update();
    EXPECT_FALSE(importing.get());
    EXPECT_EQ(answers, std::vector<std::vector<std::string>>{{"/tmp/ocean.json"}});
    // Cancelled: the binding goes back, nothing is handed over.
    host.fakeFileDialogs().queueAnswer({});
    // The empty answer is already queued, so this single update both asks for the dialog and ends
    // it.
    importing.set(true);
    host.update();
    EXPECT_FALSE(importing.get());
    // Still the one entry from the first round: a cancel does not call back with an empty list, it
    // does not call back at all.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(FileDialogFixture, TheExporterWritesTheFileWithItsExtension) {
    uitest::BoundValue<bool> exporting{false};
    std::vector<std::string> written;
    ui::TestHost host(
        ui::Text("Playground")
            .fileExporter(exporting.binding(), ui::ExportedFile{"struct Composition {}", "Composition", "swift"},
                          [&](const fnd::Result<std::string, fnd::FileError>& result) {
                              // Folds both outcomes into one string, the written path or "error",
                              // so one list can hold either.
                              written.push_back(result ? result.value() : "error");
                          }),
        {.size = {400, 300}});
    // The answer has no extension; the exporter adds the file's own, so "Saved" is written as
    // "Saved.swift".
    host.fakeFileDialogs().queueAnswer({directory + "/Saved"});
    exporting.set(true);
    host.update();
    EXPECT_EQ(host.fakeFileDialogs().requests().back().suggestedName, "Composition.swift");
    // The callback gets the final path, extension included, and is called once.
    ASSERT_EQ(written, std::vector<std::string>{directory + "/Saved.swift"});
    EXPECT_EQ(read(directory + "/Saved.swift"), "struct Composition {}");
    EXPECT_FALSE(exporting.get());
    // This folder was never created in the fresh directory, so the write fails and the failure has
    // to reach the callback.
    host.fakeFileDialogs().queueAnswer({directory + "/missing-folder/x.swift"});
    exporting.set(true);
    host.update();
    EXPECT_EQ(written.back(), "error");
}

TEST_F(FileDialogFixture, ShareLinksSaveToAFileOrCopy) {
    ui::TestHost host(ui::VStack({ui::ShareLink(ui::ExportedFile{"{\"id\":\"ocean\"}", "ocean", "json"}, "Ocean")
                                      .accessibilityIdentifier("share"),
                                  ui::Spacer()})
                          .padding(20),
                      {.size = {400, 300}});
    // Copying needs no dialog: the file's text goes to the pasteboard as it is.
    ui::chooseMenuItem(host, ui::byId("share"), {"Copy"});
    EXPECT_EQ(host.fakePasteboard().string(), "{\"id\":\"ocean\"}");
    // Queued before the item is picked, since the file is read straight after the menu choice.
    host.fakeFileDialogs().queueAnswer({directory + "/ocean.json"});
    ui::chooseMenuItem(host, ui::byId("share"), {"Save to File…"});
    EXPECT_EQ(read(directory + "/ocean.json"), "{\"id\":\"ocean\"}");
}

// In a menu the link is a submenu, gone with the menu once an item ran: the save dialog
// must outlive it.
TEST_F(FileDialogFixture, AShareLinkInsideAMenuStillSaves) {
    ui::TestHost host(ui::VStack({ui::Menu(ui::Text("Actions"),
                                           ui::Group({ui::ShareLink(ui::ExportedFile{"{}", "ocean", "json"}, "Ocean",
                                                                    ui::Label("Share JSON", "square.and.arrow.up"))}))
                                      .accessibilityIdentifier("actions"),
                                  ui::Spacer()})
                          .padding(20),
                      {.size = {400, 300}});
    ui::chooseMenuItem(host, ui::byId("actions"), {"Share JSON", "Save to File…"});
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    // No answer was queued, so the dialog must still be waiting although the menu that raised it
    // has closed.
    ASSERT_TRUE(host.fakeFileDialogs().isPresenting());
    EXPECT_EQ(host.fakeFileDialogs().requests().back().suggestedName, "ocean.json");
    // Answered without an extension again, so the file to look for is "ocean.json".
    host.fakeFileDialogs().answer({directory + "/ocean"});
    EXPECT_EQ(read(directory + "/ocean.json"), "{}");
}

TEST(SizeClassTests, NarrowWindowsAreCompact) {
    // The two widths only bracket the limit: it lies above 599 and no higher than 900, and moving
    // it within that range keeps this test passing.
    EXPECT_EQ(ui::horizontalSizeClass(599), ui::UserInterfaceSizeClass::compact);
    EXPECT_EQ(ui::horizontalSizeClass(900), ui::UserInterfaceSizeClass::regular);
}

}  // namespace
