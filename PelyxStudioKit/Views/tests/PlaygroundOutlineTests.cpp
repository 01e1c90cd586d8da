// The playground's outline as a person uses it: rows of the tree with their levels and the
// element count, adding stacks and components where the selection says, the add menus, and
// rearranging by dragging rows onto other rows, with the document's refusals in the alert.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Playground/PlaygroundEdits.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"
#include "support/PaintedOver.h"
#include "support/PlaygroundFixture.h"

namespace {

using namespace PlaygroundSamples;

// Works the outline through its rows and menus and checks the resulting tree, selection and
// alerts. Rows are found by label and by their index among rows with that label, and a drag is
// made from the frames of two such rows. Most checks read the document back as a short shape: V, H
// and Z are vertical, horizontal and layered stacks with their children in brackets, and
// components appear without their prefix. Tables of cases open a new document for each case, so
// one edit cannot affect the next. The last test skips the view's gestures and calls the edits
// object with rows flattened from the document.
class PlaygroundOutlineTests : public PlaygroundFixture {
protected:
    // The search stays inside the outline, so an element with the same label elsewhere in the view
    // is not taken for a row. The index counts from 0 among the matches.
    ui::TestElement row(const std::string& label, std::size_t index = 0) {
        return host->find(ui::byLabel(label).within(ui::byId("playground-outline")), index);
    }
    // Drags one row (found by label and index) onto another.
    void dragRow(std::pair<std::string, std::size_t> from, std::pair<std::string, std::size_t> onto) {
        const ui::Rect start = row(from.first, from.second).frame();
        const ui::Rect target = row(onto.first, onto.second).frame();
        // The drag takes an offset, not a destination: from a centre at (100, 40) to one at (100,
        // 120) it is (0, 80).
        row(from.first, from.second).drag({target.midX() - start.midX(), target.midY() - start.midY()});
    }
};

TEST_F(PlaygroundOutlineTests, RowsShowTheTreeWithLevelsCountsAndTheElementTotal) {
    open(vertical({horizontal({component("button"), component("unknown-widget")}), layered(), component("badge")}));
    // In tree order: the root, the horizontal stack with its two components, the layered stack, the badge.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Vertical stack", "Level 1"},       {"Horizontal stack", "Level 2"}, {"PelyxButton", "Level 3"},
        {"pelyx-unknown-widget", "Level 3"}, {"Layered stack", "Level 2"},    {"PelyxBadge", "Level 2"}};
    // Starts below zero so that a first row at the very top, at 0, still counts as lower than the
    // last one.
    double lastTop = -1;
    for (const auto& [label, level] : expected) {
        const ui::TestElement element = row(label);
        EXPECT_EQ(element.value(), level) << label;
        EXPECT_GT(element.frame().minY(), lastTop) << label;
        lastTop = element.frame().minY();
    }
    // Each level is indented further; an unknown component keeps its id and a question mark.
    const auto symbolLeft = [&](const char* symbol) { return host->find(ui::bySymbol(symbol)).frame().minX(); };
    // The three symbols stand on rows of levels 1, 2 and 3, so their left edges must grow in that
    // order.
    EXPECT_LT(symbolLeft("rectangle.split.1x2"), symbolLeft("rectangle.split.2x1"));
    EXPECT_LT(symbolLeft("rectangle.split.2x1"), symbolLeft("button.horizontal"));
    EXPECT_TRUE(host->find(ui::bySymbol("questionmark.square").within(ui::byId("playground-outline"))).exists());
    // The root counts too: three stacks and three components make 6.
    EXPECT_TRUE(
        host->find(ui::byText("6 of 60 elements. Drag rows to rearrange on iPad and Mac, or use the move buttons."))
            .exists());
    EXPECT_FALSE(showsElementEditor());
}

TEST_F(PlaygroundOutlineTests, ADocumentOfItsRootAloneHasOneRowAndCountsOneElement) {
    open(vertical());
    EXPECT_EQ(host->count(ui::byLabel("Vertical stack").within(ui::byId("playground-outline"))), 1u);
    EXPECT_EQ(row("Vertical stack").value(), "Level 1");
    EXPECT_TRUE(
        host->find(ui::byText("1 of 60 elements. Drag rows to rearrange on iPad and Mac, or use the move buttons."))
            .exists());
}

TEST_F(PlaygroundOutlineTests, AddedElementsGoIntoTheSelectedStackOrBesideTheSelectedComponentAndBecomeSelected) {
    // Without a selected row the test taps none, which leaves the selection empty after opening.
    struct Case {
        const char* name;
        std::optional<std::pair<std::string, std::size_t>> selectedRow;
        const char* expected;
    };
    // Each case adds the same kind of stack, so the shapes differ only in where it lands. With the
    // button selected, the new stack goes to the end of the button's parent, the same place as
    // with that parent selected.
    const Case cases[] = {
        {"nothing selected: appended to the root", std::nullopt, "V(H(button) badge H())"},
        {"a stack selected: appended inside it", std::pair<std::string, std::size_t>{"Horizontal stack", 0},
         "V(H(button H()) badge)"},
        {"a component selected: appended to its stack", std::pair<std::string, std::size_t>{"PelyxButton", 0},
         "V(H(button H()) badge)"},
        {"the root selected", std::pair<std::string, std::size_t>{"Vertical stack", 0}, "V(H(button) badge H())"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open(vertical({horizontal({component("button")}), component("badge")}));
        if (test.selectedRow) selectRow(test.selectedRow->first, test.selectedRow->second);
        ui::chooseMenuItem(*host, ui::byId("add-stack"), {"Horizontal stack"});
        EXPECT_EQ(documentShape(), test.expected);
        // The new stack is the selected element: its editor shows its layout.
        ASSERT_TRUE(model->selectedNodeID().has_value());
        const auto added = model->playground().find(*model->selectedNodeID());
        ASSERT_TRUE(added.has_value());
        // A new stack starts with medium spacing and centred alignment, whichever element was
        // selected.
        EXPECT_EQ(*added->kind.asStack(), (PlaygroundNode::Kind::Stack{PlaygroundAxis::horizontal, PelyxSpacingStep::md,
                                                                       PlaygroundAlignment::center}));
        EXPECT_TRUE(showsElementEditor());
        EXPECT_FALSE(showsAlert());
    }
}

TEST_F(PlaygroundOutlineTests, TheComponentMenuOffersComposableComponentsByCategoryAndAddsThemWithoutValues) {
    open(vertical());
    host->find(ui::byId("add-component")).tap();
    // The tab bar cannot be composed, so Navigation has no submenu.
    EXPECT_EQ(ui::openMenuItems(*host), (std::vector<std::string>{"Buttons", "Forms", "Feedback"}));
    // The menu opened for reading is closed first, since choosing an item below opens it again.
    host->dismissPresentation();

    ui::chooseMenuItem(*host, ui::byId("add-component"), {"Forms", "PelyxSearchField"});
    EXPECT_EQ(documentShape(), "V(search-field)");
    // Nothing is stored for a newly added component; the preview text checked below comes from the
    // defaults.
    EXPECT_TRUE(model->playground().root.children[0].kind.asComponent()->values.empty());
    EXPECT_EQ(model->selectedNodeID(), model->playground().root.children[0].id);
    // It shows its default configuration on the canvas.
    EXPECT_EQ(host->find(ui::byId("sample-preview")).text(), "search plain");
}

TEST_F(PlaygroundOutlineTests, AddingBeyondTheLimitsIsRefusedWithTheLimitAndSelectsNothing) {
    struct Case {
        const char* name;
        // A function, so that each tree is built only when its case runs.
        std::function<PlaygroundNode()> root;
        std::size_t selectedStackRow;  // among the "Vertical stack" rows
        const char* message;
    };
    // In the second case the six nested stacks fill rows 0 to 5 at levels 1 to 6, so a stack added
    // to row 5 would sit at level 7.
    const Case cases[] = {
        {"a 61st element",
         [] {
             std::vector<PlaygroundNode> badges;
             // 59 badges and the root make 60, which is still allowed; the added stack would be
             // number 61.
             for (int index = 0; index < 59; ++index) badges.push_back(component("badge"));
             return vertical(std::move(badges));
         },
         0, "A composition holds at most 60 elements."},
        {"a seventh level", [] { return vertical({vertical({vertical({vertical({vertical({vertical()})})})})}); }, 5,
         "Stacks can be nested 6 levels deep at most."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open(test.root());
        selectRow("Vertical stack", test.selectedStackRow);
        // Taken after the selection and before the attempt, so the comparison covers only what the
        // refused addition might change.
        const PlaygroundDocument before = model->playground();
        ui::chooseMenuItem(*host, ui::byId("add-stack"), {"Vertical stack"});
        EXPECT_TRUE(host->find(ui::byText(test.message)).exists());
        EXPECT_EQ(model->playground(), before);
        // The id of the refused element is selected, which names no row.
        EXPECT_FALSE(showsElementEditor());
        host->find(ui::byLabel("OK")).tap();
        EXPECT_FALSE(showsAlert());
    }
}

TEST_F(PlaygroundOutlineTests, DroppingARowMovesItsElementOrShowsWhyItCannot) {
    // For a refused or pointless drop, the expected shape is simply the starting one.
    struct Case {
        const char* name;
        // The number tells apart rows with the same label, from the top: badge 0 is in the layered
        // stack and badge 1 is directly under the root.
        std::pair<std::string, std::size_t> dragged, target;
        const char* expected;  // the document afterwards
        const char* message;   // the alert, or nullptr
    };
    // V( H(button search) Z(badge) badge V(V(V(V()))) )
    const Case cases[] = {
        {"onto the first component of another stack: to its front",
         {"PelyxBadge", 1},
         {"PelyxButton", 0},
         "V(H(badge button search-field) Z(badge) V(V(V(V()))))",
         nullptr},
        {"onto a stack: to its end",
         {"PelyxButton", 0},
         {"Layered stack", 0},
         "V(H(search-field) Z(badge button) badge V(V(V(V()))))",
         nullptr},
        {"onto the component right after it: stays",
         {"PelyxButton", 0},
         {"PelyxSearchField", 0},
         "V(H(button search-field) Z(badge) badge V(V(V(V()))))",
         nullptr},
        {"onto itself: nothing",
         {"PelyxSearchField", 0},
         {"PelyxSearchField", 0},
         "V(H(button search-field) Z(badge) badge V(V(V(V()))))",
         nullptr},
        {"the root onto another row",
         {"Vertical stack", 0},
         {"Layered stack", 0},
         "V(H(button search-field) Z(badge) badge V(V(V(V()))))",
         "The root stack cannot be removed."},
        {"a stack into its own subtree",
         {"Vertical stack", 1},
         {"Vertical stack", 3},
         "V(H(button search-field) Z(badge) badge V(V(V(V()))))",
         "A stack cannot be moved into itself."},
        {"a stack that would reach a seventh level",
         {"Horizontal stack", 0},
         {"Vertical stack", 4},
         "V(H(button search-field) Z(badge) badge V(V(V(V()))))",
         "Stacks can be nested 6 levels deep at most."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The "Vertical stack" rows are the root at 0 and the nested chain at 1 to 4, on levels 2
        // to 5. Moving the horizontal stack into row 4 would put it on level 6 and its two
        // components on level 7, so the depth of everything it carries counts, not just its own.
        open(vertical({horizontal({component("button"), component("search-field")}), layered({component("badge")}),
                       component("badge"), vertical({vertical({vertical({vertical()})})})}));
        dragRow(test.dragged, test.target);
        EXPECT_EQ(documentShape(), test.expected);
        // A case without a message must leave no alert at all, even when the drop changed nothing.
        if (test.message)
            EXPECT_TRUE(host->find(ui::byText(test.message)).exists());
        else
            EXPECT_FALSE(showsAlert());
    }
}

TEST_F(PlaygroundOutlineTests, ARowDraggedOverAnotherShowsWhereItWillLandUntilItIsDropped) {
    open(vertical({horizontal({component("button")}), component("badge")}));
    // Measured once for both targets, because each round ends with the row back in its place.
    const ui::Rect dragged = row("PelyxBadge").frame();
    // A component takes the row before itself: a line along its top edge. A stack takes it
    // inside: a ring around the row.
    for (const auto& [target, isLine] :
         {std::pair{std::string("PelyxButton"), true}, std::pair{std::string("Horizontal stack"), false}}) {
        SCOPED_TRACE(target);
        const ui::Rect over = row(target).frame();
        // The line is looked for in a strip 4 points high centred on the row's top edge: for a top
        // at 100, from 98 to 102. The ring is looked for over the whole row.
        const ui::Rect area = isLine ? ui::Rect(over.minX(), over.minY() - 2, over.width(), 4) : over;
        // What is painted there with no drag under way; the mark shows only as an increase over
        // this count.
        const std::size_t resting = paintsOver(*host, area);
        ui::WindowRoot& window = host->window();
        // The pointer events are sent one by one because the mark has to be examined while the
        // button is still down.
        window.handlePointer({.kind = ui::PointerEvent::Kind::down, .location = {dragged.midX(), dragged.midY()}});
        // Moves in quarters of the way: from 200 to 100 the pointer passes 175, 150 and 125 before
        // it arrives.
        for (int step = 1; step <= 4; ++step)
            window.handlePointer({.kind = ui::PointerEvent::Kind::moved,
                                  .location = {dragged.midX() + (over.midX() - dragged.midX()) * step / 4,
                                               dragged.midY() + (over.midY() - dragged.midY()) * step / 4}});
        // Lets the view redraw with the pointer over the target before the paints are counted.
        host->update();
        EXPECT_GT(paintsOver(*host, area), resting);
        // Back onto itself and let go: nothing moves and no row stays marked.
        window.handlePointer({.kind = ui::PointerEvent::Kind::moved, .location = {dragged.midX(), dragged.midY()}});
        window.handlePointer({.kind = ui::PointerEvent::Kind::up, .location = {dragged.midX(), dragged.midY()}});
        host->update();
        // An equal count, not merely a lower one, shows that the mark has gone completely.
        EXPECT_EQ(paintsOver(*host, area), resting);
    }
}

TEST_F(PlaygroundOutlineTests, ADropReportsWhetherTheDocumentChanged) {
    open(vertical({component("button"), component("badge")}));
    std::vector<std::string> messages;
    // Refusals are collected in the list instead of shown in an alert. The callback holds the list
    // by reference, so the list is declared first and outlives the edits object.
    const PlaygroundEdits edits(model, [&](std::string text) { messages.push_back(std::move(text)); });
    std::vector<PlaygroundOutlineRow> rows;
    // Fills the list in tree order, parent before children, which is why the root, the button and
    // the badge are at 0, 1 and 2.
    PlaygroundView::flatten(model->playground().root, 0, rows);
    // These refer into the list, so it must not grow from here on. It is also not rebuilt after
    // the move below; the rows keep their old order and serve only to name their nodes.
    const PlaygroundOutlineRow& root = rows[0];
    const PlaygroundOutlineRow& button = rows[1];
    const PlaygroundOutlineRow& badge = rows[2];

    // A drop with no payload, or with text that is no id, is turned down silently: it returns
    // false and reports nothing.
    EXPECT_FALSE(edits.drop({}, root));
    EXPECT_FALSE(edits.drop({"not a node"}, root));
    EXPECT_TRUE(messages.empty());
    // A node of another window's document.
    EXPECT_FALSE(edits.drop({fnd::Uuid::random().string()}, root));
    // A well-formed id that the document does not hold is reported, and this is the first message
    // so far.
    EXPECT_EQ(messages, std::vector<std::string>{"This change is not possible."});
    // Only the first payload counts; the badge goes to the front.
    EXPECT_TRUE(edits.drop({badge.id.string(), "ignored"}, button));
    EXPECT_EQ(documentShape(), "V(badge button)");
    // The badge already stands right before the button, so dropping it there again changes nothing
    // and returns false.
    EXPECT_FALSE(edits.drop({badge.id.string()}, button));
}

}  // namespace
