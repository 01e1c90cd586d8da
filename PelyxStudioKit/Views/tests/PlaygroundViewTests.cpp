// The playground screen in each layout: which tabs and panes each part shows, its toolbar, the
// two columns of the split layout sharing one selection, the preview options reaching the
// canvas, and the texts of the document's refusals.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Compact/CompactRoot.h"
#include "PelyxStudioKit/Views/Root/RegularRoot.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"
#include "support/PlaygroundFixture.h"

namespace {

using namespace PlaygroundSamples;
using Part = PlaygroundView::Part;
using SizeClass = ui::UserInterfaceSizeClass;

// Drives the playground screen in a test host and reads the result back through labels,
// identifiers and drawn strokes. Some tests show one part of the playground through the fixture's
// open, while those about a whole root layout fill in model and host themselves. The helpers read
// whatever host currently holds, so one has to be in place before they are called. The tests then
// act as a person would, by tapping tabs, rows and menu entries, and compare the screen with the
// shared model. The refusal texts are checked without a screen.
class PlaygroundViewTests : public PlaygroundFixture {
protected:
    // The segments of the tab picker, in order.
    std::vector<std::string> tabs() {
        // A title is added once for each button that carries it, so a tab drawn twice shows up as
        // a repeated entry. Elements with the same label but another role are left out.
        std::vector<std::string> shown;
        for (const char* title : {"Structure", "Canvas", "Code"})
            for (const ui::TestElement& element : host->findAll(ui::byLabel(title)))
                if (element.role() == ui::AccessibilityRole::button) shown.push_back(title);
        return shown;
    }
    // Taps the first button with this label and returns at once, so at most one element is tapped
    // in a call.
    void chooseTab(const std::string& title) {
        for (const ui::TestElement& element : host->findAll(ui::byLabel(title)))
            if (element.role() == ui::AccessibilityRole::button) return element.tap();
        // FAIL leaves only this helper. The calling test is marked as failed but carries on with
        // its next line.
        FAIL() << "no tab " << title;
    }
    bool showsOutline() { return host->find(ui::byId("playground-outline")).exists(); }
    // Canvas and code are recognised by English accessibility labels, the outline by an
    // identifier, so these two checks hold only while the interface is in English.
    bool showsCanvas() { return host->find(ui::byLabel("Preview")).exists(); }
    bool showsCode() { return host->find(ui::byLabel("Dependency manifest")).exists(); }
    // Counts the stroked paths exactly 2 wide, which the split layout test takes as the mark of a
    // selected row: 0 before a row is chosen and 1 after. Another stroke of that width anywhere on
    // the screen would be counted too.
    std::size_t outlineStrokes() {
        std::size_t count = 0;
        for (const auto* stroke : host->displayList().all<ui::display::StrokePath>())
            count += stroke->style.lineWidth == 2 ? 1 : 0;
        return count;
    }
};

TEST_F(PlaygroundViewTests, EachPartAndWidthShowsItsOwnTabsAndPanes) {
    // The first fields say what to open, the last three what must then be seen. The canvas has no
    // field because its expectation follows from the part.
    struct Case {
        const char* name;
        Part part;
        SizeClass sizeClass;
        std::vector<std::string> tabs;
        bool showsOutline, showsToolbar;
    };
    // In compact width the outline sits behind the Structure tab, so it starts out hidden. In
    // regular width it stands beside the panes and that tab disappears. The outline part alone has
    // neither tabs nor toolbar.
    const Case cases[] = {
        {"everything, compact", Part::everything, SizeClass::compact, {"Structure", "Canvas", "Code"}, false, true},
        {"everything, regular", Part::everything, SizeClass::regular, {"Canvas", "Code"}, true, true},
        {"workspace", Part::workspace, SizeClass::regular, {"Canvas", "Code"}, false, true},
        {"outline", Part::outline, SizeClass::regular, {}, true, false},
    };
    for (const Case& test : cases) {
        // All rows share the same check lines, so the trace is what tells which row failed.
        SCOPED_TRACE(test.name);
        open(vertical({component("button")}), test.part, test.sizeClass);
        EXPECT_EQ(tabs(), test.tabs);
        EXPECT_EQ(showsOutline(), test.showsOutline);
        // This also fixes the starting tab: the parts that have tabs must open on the canvas.
        EXPECT_EQ(showsCanvas(), test.part != Part::outline);
        // The three menus stand for the toolbar and must come and go together.
        for (const char* menu : {"playground-templates", "preview-options", "playground-export"})
            EXPECT_EQ(host->find(ui::byId(menu)).exists(), test.showsToolbar) << menu;
        EXPECT_TRUE(host->find(ui::byId("playground")).exists());
    }
}

TEST_F(PlaygroundViewTests, TheStructureTabReadsAsCodeOnceTheOutlineStandsBesideTheWorkspace) {
    open(vertical({component("button")}), Part::everything, SizeClass::compact);
    chooseTab("Structure");
    EXPECT_TRUE(showsOutline());
    EXPECT_FALSE(showsCanvas());
    chooseTab("Code");
    EXPECT_TRUE(showsCode());
    EXPECT_FALSE(showsOutline());
    // Structure has to be the last choice before the window widens, because it is the one tab that
    // regular width does not offer.
    chooseTab("Structure");
    // The window widens: the outline gets its own place and the kept tab shows the code.
    host->updateEnvironment([](ui::EnvironmentValues& e) { e.set<ui::HorizontalSizeClassKey>(SizeClass::regular); });
    EXPECT_TRUE(showsOutline());
    EXPECT_TRUE(showsCode());
    EXPECT_FALSE(showsCanvas());
    // A tap still replaces the kept choice, so the fallback to code does not lock the picker.
    chooseTab("Canvas");
    EXPECT_TRUE(showsCanvas());
}

TEST_F(PlaygroundViewTests, TheSplitLayoutsColumnsShareOneSelectionAndOneToolbar) {
    model = makeModel({"-studioSection", "playground"});
    // The button comes first and the nested stack second, which is why the stack is children[1] in
    // the check further down.
    model->setPlayground(
        PlaygroundDocument("Sample", vertical({component("button"), horizontal({component("badge")})})));
    host = std::make_unique<ui::TestHost>(RegularRoot{.model = model}, ui::TestHost::Options{.size = {1300, 1200}});
    EXPECT_TRUE(showsOutline());
    EXPECT_TRUE(showsCanvas());
    // A count is needed here, as a mere existence check would also pass if both columns drew a
    // toolbar.
    EXPECT_EQ(host->count(ui::byId("playground-templates")), 1u);
    EXPECT_EQ(outlineStrokes(), 0u);
    selectRow("Horizontal stack");
    // The row was tapped in the outline column, and the id is read from the model that both
    // columns use.
    EXPECT_EQ(model->selectedNodeID(), model->playground().root.children[1].id);
    EXPECT_EQ(outlineStrokes(), 1u);
    // An element added in the outline column appears on the workspace's canvas.
    ui::chooseMenuItem(*host, ui::byId("add-component"), {"Buttons", "PelyxButton"});
    EXPECT_EQ(host->count(ui::byId("sample-preview")), 2u);
}

TEST_F(PlaygroundViewTests, TheCompactLayoutsTabHoldsTheWholePlayground) {
    model = makeModel({"-studioSection", "playground"});
    model->setPlayground(PlaygroundDocument("Sample", vertical({component("button")})));
    host = std::make_unique<ui::TestHost>(
        CompactRoot{.model = model},
        ui::TestHost::Options{.size = {420, 900}, .environment = [](ui::EnvironmentValues& e) {
                                  // The size class is set by hand, so the test does not depend on
                                  // one being derived from the 420 wide window.
                                  e.set<ui::HorizontalSizeClassKey>(SizeClass::compact);
                              }});
    EXPECT_EQ(tabs(), (std::vector<std::string>{"Structure", "Canvas", "Code"}));
    EXPECT_TRUE(showsCanvas());
    EXPECT_TRUE(host->find(ui::byId("playground-export")).exists());
    chooseTab("Structure");
    // Selecting a row under the Structure tab must bring up the element editor as well, since this
    // layout has no second column to hold it.
    selectRow("PelyxButton");
    EXPECT_TRUE(showsElementEditor());
}

TEST_F(PlaygroundViewTests, PreviewOptionsOfferEveryThemeAndReachTheCanvas) {
    open(vertical({component("button")}), Part::workspace);
    PelyxTheme custom = PelyxTheme::system();
    custom.id = "custom-harbour";
    custom.name = "Harbour";
    // The theme is saved after the screen was opened, so the menu has to pick up themes that
    // arrive later. Without the saved theme the choice below would have no entry to find, hence
    // the ASSERT.
    ASSERT_TRUE(model->themes().saveTheme(custom));
    ui::chooseMenuItem(*host, ui::byId("preview-options"), {"Theme", "Harbour"});
    // The menu is driven by the theme's name, while the configuration holds its id.
    EXPECT_EQ(model->preview().themeID, "custom-harbour");
    ui::chooseMenuItem(*host, ui::byId("preview-options"), {"Appearance", "Dark"});
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
    // Dark is a simulated device setting, so the canvas must now say so. This shows that the
    // choice reached the canvas as well as the model.
    EXPECT_TRUE(host->find(ui::byText("Simulated settings")).exists());
}

TEST_F(PlaygroundViewTests, RefusalsReadAsTheirMessagesWithTheLimitsWrittenIn) {
    // The first two errors carry a number that must appear in the text. The last four share one
    // general sentence, and the component id given to unknownComponent does not appear in it.
    const std::pair<PlaygroundError, const char*> cases[] = {
        {PlaygroundError::tooManyNodes(60), "A composition holds at most 60 elements."},
        {PlaygroundError::tooDeep(6), "Stacks can be nested 6 levels deep at most."},
        {PlaygroundError::cannotMoveIntoItself(), "A stack cannot be moved into itself."},
        {PlaygroundError::cannotRemoveRoot(), "The root stack cannot be removed."},
        {PlaygroundError::unknownComponent("pelyx-x"), "This change is not possible."},
        {PlaygroundError::notAStack(), "This change is not possible."},
        {PlaygroundError::unknownNode(), "This change is not possible."},
        {PlaygroundError::malformed(), "This change is not possible."},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(PlaygroundView::message(error), text);
    // The number goes in after the lookup, in the interface language too.
    StudioL10n::setLanguage("fr");
    EXPECT_EQ(PlaygroundView::message(PlaygroundError::tooManyNodes(60)),
              "Une composition contient au plus 60 éléments.");
}

}  // namespace
