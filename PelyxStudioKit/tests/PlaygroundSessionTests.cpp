// The playground's session follows its document: which readers each kind of document change
// tells, the shape it shows the outline and the canvas, and the values sessions its
// components keep while they stay in the document.

#include "PelyxStudioKit/Playground/PlaygroundSession.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestCatalog.h"

namespace {

// With no argument the node stores no values, and what its session shows comes from the field
// defaults.
PlaygroundNode buttonNode(InspectorValueMap values = {}) {
    return PlaygroundNode::makeComponent("pelyx-button", std::move(values));
}

// V(button, icon button, H(button)): two components of one kind, one of another, and a stack
// of its own around the last.
struct Composition {
    // The order of the members matters. They are initialised as declared, and row copies nested
    // while document copies first, second and row. The copies keep their ids, so a test can use
    // parts.first.id to find the node inside the document.
    PlaygroundNode first = buttonNode();
    PlaygroundNode second = PlaygroundNode::makeComponent("pelyx-icon-button");
    PlaygroundNode nested = buttonNode({{"title", InspectorValue::text("Inside")}});
    PlaygroundNode row = PlaygroundNode::makeStack(PlaygroundAxis::horizontal, PelyxSpacingStep::md,
                                                   PlaygroundAlignment::center, {nested});
    PlaygroundDocument document{"Sample", PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md,
                                                                    PlaygroundAlignment::center, {first, second, row})};
};

class PlaygroundSessionTests : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the tests do not share a catalog. Sessions
    // made from it are locals of the test body and end before it does.
    ComponentCatalog catalog = TestCatalog::full();
};

// Each case makes one change to a copy of the document, hands the whole copy to update() and
// compares notification counts before and after. The session is not told what changed and has to
// find out by comparing. Values tell their own component alone, layout and order tell the shape,
// and the document's name tells neither.
TEST_F(PlaygroundSessionTests, AChangeOfTheDocumentTellsTheReadersOfWhatItChangedAlone) {
    struct Case {
        const char* what;
        // Gets the Composition as well, so that a case can name its nodes by id. The lambdas drop
        // the results of the edits, since what is tested is the session's reaction.
        std::function<void(PlaygroundDocument&, const Composition&)> change;
        bool tellsShape;
        // Must have one entry for each session gathered in the loop below, in the same order,
        // since the two are matched by index.
        std::vector<bool> tellsComponents;  // first, second, nested
    };
    const std::vector<Case> cases{
        {"a parameter of one component",
         [](PlaygroundDocument& document, const Composition& parts) {
             (void)document.updateValues(parts.first.id, {{"variant", InspectorValue::choice("prominent")}});
         },
         false,
         {true, false, false}},
        // The editor stores every field at its first edit: the values shown stay the same.
        {"a component's defaults stored in full",
         [this](PlaygroundDocument& document, const Composition& parts) {
             (void)document.updateValues(parts.first.id, catalog.descriptor("pelyx-button")->defaultValues().storage());
         },
         false,
         {false, false, false}},
        {"a stored value the field turns back into its default",
         [](PlaygroundDocument& document, const Composition& parts) {
             (void)document.updateValues(parts.first.id, {{"variant", InspectorValue::choice("no-such-option")}});
         },
         false,
         {false, false, false}},
        {"a stack's layout",
         [](PlaygroundDocument& document, const Composition& parts) {
             (void)document.updateStack(parts.row.id, PlaygroundAxis::depth, PelyxSpacingStep::lg,
                                        PlaygroundAlignment::leading);
         },
         true,
         {false, false, false}},
        {"a component moved among its siblings",
         [](PlaygroundDocument& document, const Composition& parts) { document.moveBy(parts.first.id, 1); },
         true,
         {false, false, false}},
        {"a component moved into another stack",
         [](PlaygroundDocument& document, const Composition& parts) {
             (void)document.move(parts.second.id, parts.row.id);
         },
         true,
         {false, false, false}},
        {"a component removed",
         [](PlaygroundDocument& document, const Composition& parts) { (void)document.remove(parts.second.id); },
         true,
         {false, false, false}},
        {"the document's name",
         [](PlaygroundDocument& document, const Composition&) { document.name = "Renamed"; },
         false,
         {false, false, false}},
    };
    for (const Case& each : cases) {
        // Built anew for each case, so a change in one case cannot reach the next.
        const Composition parts;
        PlaygroundSession session(catalog, parts.document);
        // Fetched before the update and held as shared pointers. The case that removes the second
        // component can then still read its count, although the session no longer has to keep it.
        const std::vector<std::shared_ptr<InspectorSession>> components{
            session.component(parts.first.id), session.component(parts.second.id), session.component(parts.nested.id)};
        std::vector<std::uint64_t> before;
        for (const auto& component : components) {
            // Stops the test before a null session is dereferenced on the next line.
            ASSERT_NE(component, nullptr) << each.what;
            before.push_back(component->notificationCount());
        }
        // Taken after the component sessions were fetched, so the fetching itself cannot count as
        // a notification.
        const std::uint64_t shapeBefore = session.notificationCount();

        PlaygroundDocument changed = parts.document;
        each.change(changed, parts);
        session.update(changed);

        // Only whether the count moved is compared, not by how much, so an update may notify once
        // or several times.
        EXPECT_EQ(session.notificationCount() != shapeBefore, each.tellsShape) << each.what;
        for (std::size_t index = 0; index < components.size(); ++index)
            EXPECT_EQ(components[index]->notificationCount() != before[index], each.tellsComponents[index])
                << each.what << ", component " << index;
    }
}

TEST_F(PlaygroundSessionTests, TheShapeLeavesValuesOutWhileEachComponentShowsItsOwnCoerced) {
    const Composition parts;
    const PlaygroundSession session(catalog, parts.document);
    // The nested button is the one node with stored values. Clearing them gives the tree that the
    // structure has to equal, with the same ids, order and layout.
    PlaygroundDocument bare = parts.document;
    (void)bare.updateValues(parts.nested.id, {});
    EXPECT_EQ(session.structure(), bare.root);

    // The first button stores no title and shows the catalog's default, "Continue", while the
    // nested one shows the title stored in the document.
    EXPECT_EQ(*session.component(parts.nested.id)->values().stored("title"), InspectorValue::text("Inside"));
    EXPECT_EQ(*session.component(parts.first.id)->values().stored("title"), InspectorValue::text("Continue"));
    EXPECT_EQ(session.component(parts.first.id)->fields().size(), 3u);
    EXPECT_EQ(session.component(parts.row.id), nullptr);  // a stack has no values
}

TEST_F(PlaygroundSessionTests, AComponentKeepsItsValuesWhileItStaysInTheDocument) {
    const Composition parts;
    PlaygroundSession session(catalog, parts.document);
    // Held until the end of the test. While the old session is alive its address cannot be reused,
    // so the later check for a different pointer cannot fail by chance.
    const std::shared_ptr<InspectorSession> nested = session.component(parts.nested.id);

    // Moved out of its stack: the same session, so its editor rows stay as they are.
    PlaygroundDocument moved = parts.document;
    // The node changes its parent but keeps its id, and it is the id that ties a session to its
    // component.
    ASSERT_TRUE(moved.move(parts.nested.id, moved.root.id).ok());
    session.update(moved);
    EXPECT_EQ(session.component(parts.nested.id), nested);

    // Removed, then put back with its stored values: a fresh session showing them.
    PlaygroundDocument removed = moved;
    ASSERT_TRUE(removed.remove(parts.nested.id).ok());
    session.update(removed);
    EXPECT_EQ(session.component(parts.nested.id), nullptr);
    // Goes back to the starting document, where the nested button is in its row again with its
    // stored title.
    session.update(parts.document);
    ASSERT_NE(session.component(parts.nested.id), nullptr);
    EXPECT_NE(session.component(parts.nested.id), nested);
    // The new session takes its values from the document, so nothing of the dropped one is needed.
    EXPECT_EQ(*session.component(parts.nested.id)->values().stored("title"), InspectorValue::text("Inside"));
}

TEST_F(PlaygroundSessionTests, AComponentTheCatalogueLacksIsInTheShapeWithoutValues) {
    const Composition parts;
    // Both buttons of the document lose their descriptor here, while the icon button keeps its
    // own.
    const ComponentCatalog withoutButton = TestCatalog::fullWithout({"pelyx-button"});
    const PlaygroundSession session(withoutButton, parts.document);
    // The outline and the canvas still have to show the node, so a missing descriptor does not
    // remove it from the shape.
    EXPECT_NE(session.structure().findNode(parts.first.id), nullptr);
    EXPECT_EQ(session.component(parts.first.id), nullptr);
    // One unknown component does not keep the others from getting their sessions.
    EXPECT_NE(session.component(parts.second.id), nullptr);
}

}  // namespace
