// The editor of the selected playground element as a person uses it: a stack's pickers, a
// component's parameters, moving among siblings and removing, and edits the document refuses.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Playground/PlaygroundEdits.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"
#include "support/PlaygroundFixture.h"

namespace {

using namespace PlaygroundSamples;
using Stack = PlaygroundNode::Kind::Stack;

// Each test opens a document, selects a row by its title and uses the editor's controls, then
// checks the document, the canvas or the selection. documentShape() writes the tree as text: V is
// a vertical stack, Z a layered one, and components stand by their short names.
class PlaygroundElementEditorTests : public PlaygroundFixture {
protected:
    // Uses the Remove button as the sign for the whole row of actions.
    bool showsActionRow() { return host->find(ui::byLabel("Remove")).exists(); }
    // Returns a copy, so it stays valid after later edits. The root must have a child at this
    // index and it must be a stack, because the result of asStack() is used without a check.
    Stack stackAt(std::size_t childIndex) const {
        return *model->playground().root.children[childIndex].kind.asStack();
    }
};

TEST_F(PlaygroundElementEditorTests, EveryElementButTheRootCanBeMovedOrRemoved) {
    // One element of each sort: the root, a nested stack, a known component and one the catalogue
    // does not have.
    open(vertical({horizontal(), component("button"), component("unknown-widget")}));
    struct Case {
        const char* row;
        bool showsPickers, showsParameters, showsActions;
    };
    // The root is the one row with pickers but no actions. The unknown component is the opposite
    // of a full editor: no pickers, no parameters, just the actions.
    const Case cases[] = {
        {"Vertical stack", true, false, false},
        {"Horizontal stack", true, false, true},
        {"PelyxButton", false, true, true},
        // A component the catalogue lacks can still be moved or removed.
        {"pelyx-unknown-widget", false, false, true},
    };
    for (const Case& test : cases) {
        // Names the row in any failure, since all the cases share the same checks.
        SCOPED_TRACE(test.row);
        selectRow(test.row);
        EXPECT_TRUE(showsElementEditor());
        EXPECT_EQ(host->find(ui::byLabel("Direction")).exists(), test.showsPickers);
        EXPECT_EQ(host->find(ui::byLabel("Alignment")).exists(), test.showsPickers);
        // The variant field stands for the component's parameters as a whole.
        EXPECT_EQ(host->find(ui::byId("inspector-variant")).exists(), test.showsParameters);
        EXPECT_EQ(showsActionRow(), test.showsActions);
        EXPECT_EQ(host->find(ui::byLabel("Move up")).exists(), test.showsActions);
    }
}

TEST_F(PlaygroundElementEditorTests, EachStackPickerChangesItsOwnPartOfTheLayout) {
    open(vertical(
        {vertical({component("button"), component("button")}, PelyxSpacingStep::sm, PlaygroundAlignment::leading)}));
    // The root has the same title and comes first, so index 1 is the nested stack.
    selectRow("Vertical stack", 1);
    host->find(ui::byLabel("Spacing")).tap();
    // The standard scale, whatever the theme makes of it.
    EXPECT_EQ(ui::openMenuItems(*host),
              (std::vector<std::string>{"xxs · 4", "xs · 8", "sm · 12", "md · 16", "lg · 24", "xl · 32", "xxl · 48"}));
    host->find(ui::byLabel("lg · 24")).tap();
    // The whole stack is compared after each pick, so a picker that disturbed the axis, the
    // spacing or the alignment of another would be caught.
    EXPECT_EQ(stackAt(0), (Stack{PlaygroundAxis::vertical, PelyxSpacingStep::lg, PlaygroundAlignment::leading}));
    // The canvas gap follows at once.
    const ui::Rect first = host->find(ui::byId("sample-preview"), 0).frame();
    // The gap between the two buttons equals the number in the menu, 24 for lg.
    EXPECT_DOUBLE_EQ(host->find(ui::byId("sample-preview"), 1).frame().minY() - first.maxY(), 24);

    ui::chooseMenuItem(*host, ui::byLabel("Alignment"), {"Trailing"});
    EXPECT_EQ(stackAt(0), (Stack{PlaygroundAxis::vertical, PelyxSpacingStep::lg, PlaygroundAlignment::trailing}));
    ui::chooseMenuItem(*host, ui::byLabel("Direction"), {"Layered stack"});
    EXPECT_EQ(stackAt(0), (Stack{PlaygroundAxis::depth, PelyxSpacingStep::lg, PlaygroundAlignment::trailing}));
    EXPECT_EQ(documentShape(), "V(Z(button button))");
    EXPECT_FALSE(showsAlert());
}

TEST_F(PlaygroundElementEditorTests, TheFirstParameterChangeStoresEveryFieldAndReachesTheCanvas) {
    open(vertical({component("button")}));
    selectRow("PelyxButton");
    // The sample preview writes its values as text, which lets the test see what reached the
    // canvas.
    EXPECT_EQ(host->find(ui::byId("sample-preview")).text(), "button regular regular 8");
    host->find(ui::byLabel("Spacing").within(ui::byId("inspector-spacing"))).increment();
    // A reference into the document, so it is read in full before the next edit below.
    const auto& values = model->playground().root.children[0].kind.asComponent()->values;
    // Just the spacing was changed, from 8 to 12, yet all five fields are stored, the untouched
    // ones with the value they had.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(values.at("spacing"), InspectorValue::number(12));
    EXPECT_EQ(values.at("variant"), InspectorValue::choice("regular"));
    EXPECT_EQ(host->find(ui::byId("sample-preview")).text(), "button regular regular 12");
    host->find(ui::byId("inspector-loading")).tap();
    EXPECT_EQ(host->find(ui::byId("sample-preview")).text(), "button regular regular 12 loading");
}

TEST_F(PlaygroundElementEditorTests, MoveButtonsSwapWithANeighbourAndDoNothingAtTheEnds) {
    open(vertical({component("button"), component("badge"), component("search-field")}));
    selectRow("PelyxButton");
    // The button is already first, so this changes nothing.
    host->find(ui::byLabel("Move up")).tap();
    EXPECT_EQ(documentShape(), "V(button badge search-field)");
    host->find(ui::byLabel("Move down")).tap();
    EXPECT_EQ(documentShape(), "V(badge button search-field)");
    host->find(ui::byLabel("Move down")).tap();
    // The tap before brought the button to the last place; this one has no neighbour left to swap
    // with and is ignored without an alert.
    host->find(ui::byLabel("Move down")).tap();
    EXPECT_EQ(documentShape(), "V(badge search-field button)");
    EXPECT_FALSE(showsAlert());
    // The moved element stays selected.
    EXPECT_TRUE(showsActionRow());
}

TEST_F(PlaygroundElementEditorTests, RemovingTakesTheSubtreeAndClearsTheSelection) {
    open(vertical({horizontal({component("button"), component("search-field")}), component("badge")}));
    selectRow("Horizontal stack");
    host->find(ui::byLabel("Remove")).tap();
    // The stack's two children go with it; they are not moved up to the root.
    EXPECT_EQ(documentShape(), "V(badge)");
    EXPECT_EQ(model->selectedNodeID(), std::nullopt);
    EXPECT_FALSE(showsElementEditor());
    EXPECT_FALSE(showsAlert());
}

TEST_F(PlaygroundElementEditorTests, EditsOfAVanishedOrOtherKindOfElementAreRefused) {
    open(vertical({component("button")}));
    std::vector<std::string> messages;
    // Calls the edits directly, with ids that do not fit the operation, and collects the messages
    // they report.
    const PlaygroundEdits edits(model, [&](std::string text) { messages.push_back(std::move(text)); });
    const PlaygroundDocument before = model->playground();
    const fnd::Uuid button = before.root.children[0].id;
    // In order: stack settings for a component, component values for a stack, values for an id
    // that is not in the document, and the removal of the root. Each reports one message, and the
    // root has its own wording.
    edits.updateStack(button, PlaygroundAxis::horizontal, PelyxSpacingStep::xs, PlaygroundAlignment::center);
    edits.updateValues(before.root.id, {});
    edits.updateValues(fnd::Uuid::random(), {});
    edits.remove(before.root.id);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"This change is not possible.", "This change is not possible.",
                                        "This change is not possible.", "The root stack cannot be removed."}));
    // A refused edit must leave the document exactly as it was, ids included.
    EXPECT_EQ(model->playground(), before);
}

TEST_F(PlaygroundElementEditorTests, TypingIntoAParameterKeepsTheCaretAfterEachCharacter) {
    open(vertical({component("badge")}));
    selectRow("PelyxBadge");
    host->find(ui::byId("inspector-label")).tap();
    host->typeText("abc");
    // Each character lands after the one before, wherever the click put the caret.
    const std::string stored = *model->playground().root.children[0].kind.asComponent()->values.at("label").textValue();
    const std::size_t at = stored.find("abc");
    ASSERT_NE(at, std::string::npos) << stored;
    // Without the typed letters, the badge's original label remains unharmed.
    EXPECT_EQ(std::string(stored).erase(at, 3), "New");
}

// One character can carry any number of combining marks, so a few pasted characters could grow
// the playground past what its file may hold, and no change of the run would be saved. A text
// keeps only the whole characters that fit in its field's bytes: a paste of such a character
// into each of ten components leaves a playground that saves.
TEST_F(PlaygroundElementEditorTests, HeavyPastesLeaveAPlaygroundThatSaves) {
    constexpr std::size_t badges = 10;
    std::vector<PlaygroundNode> children;
    for (std::size_t count = 0; count < badges; ++count) children.push_back(component("badge"));
    open(vertical(std::move(children)));
    // Two letters, then one character of 60,001 bytes: ten of them would pass the file's limit.
    std::string pasted = "abe";
    // The combining accent takes two bytes in UTF-8, so 30,000 of them and the "e" make 60,001
    // bytes that still count as one character.
    for (int count = 0; count < 30'000; ++count) pasted += "\u0301";
    host->fakePasteboard().setString(pasted);
    for (std::size_t index = 0; index < badges; ++index) {
        selectRow("PelyxBadge", index);
        host->find(ui::byId("inspector-label")).tap();
        // Nothing is selected first, so the paste goes into the existing label at the caret.
        host->pressKey(ui::KeyEquivalent{'v'}, ui::EventModifiers::command);
    }
    // Saves at once, so the notice and the file can be checked right after.
    model->savePlaygroundNow();
    EXPECT_FALSE(model->showsSaveFailureNotice());
    for (const PlaygroundNode& badge : model->playground().root.children) {
        const auto& values = badge.kind.asComponent()->values;
        ASSERT_TRUE(values.contains("label"));
        const std::string label = *values.at("label").textValue();
        // The two plain letters fit and must be kept: refusing the whole paste would not do.
        EXPECT_NE(label.find("ab"), std::string::npos) << label.size();
        // The limit is in bytes, not characters; by characters the heavy one would count as just
        // one.
        EXPECT_LE(label.size(), 160u);
    }
    const auto saved =
        PlaygroundDocument::decode(TemporaryFolder::read(folder.path("playground.json")), catalog.composableIDs());
    ASSERT_TRUE(saved.ok());
    // Reading the file back gives the same document, so the save lost or changed nothing.
    EXPECT_EQ(saved.value(), model->playground());
}

}  // namespace
