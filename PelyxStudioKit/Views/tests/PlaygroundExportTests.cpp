// The playground's ways in and out: the templates menu, the export menu's copies and Swift file,
// the code pane, and the Swift source file the exporter writes.

#include <gtest/gtest.h>

#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"
#include "PelyxStudioKit/Views/Playground/SwiftSourceFile.h"
#include "Platform/Foundation/Files.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"
#include "support/PlaygroundFixture.h"

namespace {

using namespace PlaygroundSamples;

// Drives the playground's ways out through a hosted view and compares what lands on the
// pasteboard, in the file dialog and on disk with what the code generator gives for the model's
// document. The fixture supplies the host, the model and a folder on disk, and its open() loads a
// composition before anything is chosen. File dialogs are faked, so an answer is queued before the
// menu item that asks for it. The last test needs no host and calls the Swift source file type
// directly.
class PlaygroundExportTests : public PlaygroundFixture {
protected:
    // Generates afresh from the model on every call, so the result belongs to the document as it
    // is at that moment; compare it before making another edit.
    PlaygroundExport generated() const {
        return PlaygroundCodeGenerator::export_(model->playground(), model->catalog());
    }
    // A pasteboard without a string reads as "", so a copy that never arrived fails against the
    // expected text instead of throwing.
    std::string copied(const std::string& item) {
        ui::chooseMenuItem(*host, ui::byId("playground-export"), {item});
        return host->fakePasteboard().string().value_or("");
    }
    void showCode() {
        // Other elements may carry the same label, so only one with the button role is tapped, and
        // the loop ends at the first.
        for (const ui::TestElement& element : host->findAll(ui::byLabel("Code")))
            if (element.role() == ui::AccessibilityRole::button) return element.tap();
    }
};

TEST_F(PlaygroundExportTests, ATemplateReplacesTheCompositionAndClearsTheSelection) {
    open(vertical({component("button"), component("badge")}));
    selectRow("PelyxButton");
    ASSERT_TRUE(showsElementEditor());
    host->find(ui::byId("playground-templates")).tap();
    EXPECT_EQ(ui::openMenuItems(*host),
              (std::vector<std::string>{"Property listing", "Dashboard", "Messaging", "Audio player", "Map", "Form"}));
    host->find(ui::byLabel("Messaging")).tap();
    EXPECT_EQ(model->playground().name, "Messaging");
    EXPECT_EQ(model->selectedNodeID(), std::nullopt);
    // The editor was seen open before the template was chosen, so its absence now comes from the
    // cleared selection.
    EXPECT_FALSE(showsElementEditor());
    // The new composition is saved at once.
    const auto saved = fnd::Files::readAll(folder.path() + "/playground.json", 1 << 20);
    ASSERT_TRUE(saved.ok());
    EXPECT_NE(saved.value().find("\"Messaging\""), std::string::npos);
}

TEST_F(PlaygroundExportTests, TheInstallCommandIsOfferedOnlyForACompositionWithComponents) {
    struct Case {
        const char* name;
        PlaygroundNode root;
        std::vector<std::string> items;
        std::size_t codeBlocks;
    };
    // The button sits one stack below the root, so the search for components has to go down the
    // tree; a nested stack alone does not count as one.
    const Case cases[] = {
        {"stacks only",
         vertical({horizontal()}),
         {"Copy Swift code", "Export Swift file…", "Copy dependency manifest"},
         2},
        {"with components",
         vertical({horizontal({component("button")})}),
         {"Copy Swift code", "Export Swift file…", "Copy dependency manifest", "Copy install command"},
         3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open(test.root);
        host->find(ui::byId("playground-export")).tap();
        EXPECT_EQ(ui::openMenuItems(*host), test.items);
        // The menu has to be closed before the code pane is opened behind it.
        host->dismissPresentation();
        showCode();
        EXPECT_EQ(host->count(ui::byId("copy-code")), test.codeBlocks);
        EXPECT_EQ(host->find(ui::byLabel("Install the components it uses")).exists(), test.codeBlocks == 3);
    }
}

TEST_F(PlaygroundExportTests, CopiesPutTheGeneratedTextsOfTheCompositionAsItIsNow) {
    open(vertical({component("button")}));
    EXPECT_EQ(copied("Copy Swift code"), generated().source);
    // Spelled out here instead of taken from the generator, so a change in the command's wording
    // is noticed.
    EXPECT_EQ(copied("Copy install command"), "dodivad add pelyx-button");

    // Changing the document between copies shows that later copies do not reuse the earlier text.
    ui::chooseMenuItem(*host, ui::byId("add-component"), {"Feedback", "PelyxBadge"});
    const std::string manifest = copied("Copy dependency manifest");
    EXPECT_EQ(manifest, generated().manifest);
    EXPECT_NE(manifest.find("pelyx-badge"), std::string::npos);
    EXPECT_EQ(copied("Copy dependency manifest"), manifest);
    // The button comes before the badge, as in the tree; alphabetical order would put the badge
    // first.
    EXPECT_EQ(copied("Copy install command"), "dodivad add pelyx-button pelyx-badge");
    EXPECT_EQ(copied("Copy Swift code"), generated().source);
}

TEST_F(PlaygroundExportTests, TheSwiftFileHoldsTheCodeShownUnderTheDocumentsTypeName) {
    open(vertical());
    model->loadTemplate(PlaygroundTemplate::form);
    const std::string path = folder.path() + "/Exported.swift";
    host->fakeFileDialogs().queueAnswer({path});
    ui::chooseMenuItem(*host, ui::byId("playground-export"), {"Export Swift file…"});
    // Stops the test here when no dialog was requested, because the next line reads the first
    // request.
    ASSERT_EQ(host->fakeFileDialogs().requests().size(), 1u);
    const ui::FileDialogRequest& request = host->fakeFileDialogs().requests()[0];
    EXPECT_EQ(request.kind, ui::FileDialogRequest::Kind::save);
    EXPECT_EQ(request.suggestedName, "FormView.swift");
    EXPECT_EQ(request.allowedExtensions, std::vector<std::string>{"swift"});

    showCode();
    const std::string shown = host->find(ui::byLabel("FormView.swift")).value();
    const auto saved = fnd::Files::readAll(path, 1 << 20);
    ASSERT_TRUE(saved.ok());
    // The file is held against both the pane's text and the generator's, so all three must agree
    // byte for byte.
    EXPECT_EQ(saved.value(), shown);
    EXPECT_EQ(saved.value(), generated().source);

    // The exporter closed, so it opens again with the next request.
    host->fakeFileDialogs().queueAnswer({});
    ui::chooseMenuItem(*host, ui::byId("playground-export"), {"Export Swift file…"});
    // The list of requests keeps growing, so 2 means that the second choice really asked again.
    EXPECT_EQ(host->fakeFileDialogs().requests().size(), 2u);
}

TEST_F(PlaygroundExportTests, ASwiftFileThatCannotBeWrittenIsReportedAndASavedOneIsNot) {
    open(vertical());
    const std::string message = "The Swift file could not be saved.";
    // A plain file standing where a folder is needed makes the second path below impossible to
    // write.
    ASSERT_TRUE(fnd::Files::writeAtomically(folder.path() + "/notes.txt", "not a folder").ok());
    for (const std::string& unwritable :
         {folder.path() + "/missing/Composition.swift", folder.path() + "/notes.txt/Composition.swift"}) {
        host->fakeFileDialogs().queueAnswer({unwritable});
        ui::chooseMenuItem(*host, ui::byId("playground-export"), {"Export Swift file…"});
        EXPECT_TRUE(host->find(ui::byText(message)).exists()) << unwritable;
        // Without closing the alert, the first path's message could satisfy the check for the
        // second path.
        host->find(ui::byLabel("OK")).tap();
        EXPECT_FALSE(host->find(ui::byText(message)).exists());
    }
    host->fakeFileDialogs().queueAnswer({folder.path() + "/Composition.swift"});
    ui::chooseMenuItem(*host, ui::byId("playground-export"), {"Export Swift file…"});
    EXPECT_TRUE(fnd::Files::exists(folder.path() + "/Composition.swift"));
    EXPECT_FALSE(host->find(ui::byText(message)).exists());
}

TEST(SwiftSourceFileTests, ReadsAnyBytesAsTextAndOffersItsNameWithoutTheExtension) {
    EXPECT_EQ(SwiftSourceFile::reading("").source, "");
    EXPECT_EQ(SwiftSourceFile::reading("let café = 1\n").source, "let café = 1\n");
    // The byte FF never occurs in UTF-8 and becomes U+FFFD, which is EF BF BD, so three bytes turn
    // into five. The literals are split because a hex escape would otherwise take the following b
    // as another digit.
    EXPECT_EQ(SwiftSourceFile::reading("a\xFF"
                                       "b")
                  .source,
              "a\xEF\xBF\xBD"
              "b");

    const ui::ExportedFile file = SwiftSourceFile{.source = "import SwiftUI\n"}.exported("FormView.swift");
    EXPECT_EQ(file.contents, "import SwiftUI\n");
    EXPECT_EQ(file.suggestedName, "FormView");
    EXPECT_EQ(file.fileExtension, "swift");
}

}  // namespace
