/*
 * Checks the edits of a playground document: insert, remove, move, swap and update, and the
 * queries that find nodes. Nodes are addressed by id, so the tests note ids while building a tree
 * and use them after it has been copied or changed. Edits report a PlaygroundError, except
 * moveBy(), which returns whether it could act. Tests of refused edits often keep a copy of the
 * document and compare it afterwards, because a refusal must not leave half an edit behind.
 */
#include <gtest/gtest.h>

#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

namespace {

PlaygroundNode editedStack(std::vector<PlaygroundNode> children = {}) {
    return PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::leading,
                                     std::move(children));
}

PlaygroundNode component(const std::string& id = "pelyx-button") { return PlaygroundNode::makeComponent(id); }

// Root > a chain of stacks, so that `deepest` is the stack at level `level`.
struct NestedDocument {
    PlaygroundDocument document;
    // An id and not a pointer, so it stays usable when the document is copied or its child lists
    // change.
    fnd::Uuid deepest;
};

NestedDocument nestedTo(int level) {
    PlaygroundNode innermost = editedStack();
    // Read before the loop, which reassigns the variable to each new wrapper; afterwards its id
    // would be the root's.
    const fnd::Uuid deepest = innermost.id;
    // The root counts as level 1, so level 5 needs four wrappers. With level 1 the loop does not
    // run and the root itself is the deepest stack.
    for (int current = level; current > 1; --current) innermost = editedStack({std::move(innermost)});
    return {PlaygroundDocument("Nested", std::move(innermost)), deepest};
}

// Lists direct children in order, without descending, so an expected order can be written as plain
// ids.
std::vector<fnd::Uuid> childIDs(const PlaygroundNode& node) {
    std::vector<fnd::Uuid> ids;
    for (const PlaygroundNode& child : node.children) ids.push_back(child.id);
    return ids;
}

TEST(PlaygroundEditingTests, InsertChecksTargetCountAndDepthInOrder) {
    auto [document, level5] = nestedTo(5);
    EXPECT_EQ(document.insert(component(), fnd::Uuid::random()).error(), PlaygroundError::unknownNode());
    // The target is on level 5, so the new component lands on level 6, the last one allowed.
    ASSERT_TRUE(document.insert(component(), level5).ok());
    const fnd::Uuid leaf = document.find(level5)->children.front().id;
    // The leaf is on level 6, so a child would also be too deep. Getting notAStack shows that the
    // target's kind is checked before the depth.
    EXPECT_EQ(document.insert(component(), leaf).error(), PlaygroundError::notAStack());
    EXPECT_EQ(document.root.depth(), 6u);

    auto [deeper, level6] = nestedTo(6);
    const PlaygroundDocument unchanged = deeper;
    // The stack on level 6 is itself valid, but a child of it would be on level 7.
    EXPECT_EQ(deeper.insert(component(), level6).error(), PlaygroundError::tooDeep(6));
    EXPECT_EQ(deeper, unchanged);
}

TEST(PlaygroundEditingTests, InsertRefusesToGoBeyondSixtyNodes) {
    PlaygroundDocument document("Big", editedStack());
    // The root and 57 components make 58 nodes, leaving room for two more.
    for (int index = 0; index < 57; ++index) ASSERT_TRUE(document.insert(component(), document.root.id).ok());
    ASSERT_EQ(document.root.nodeCount(), 58u);
    const PlaygroundDocument before = document;
    // The whole inserted subtree counts: 58 and a stack with two children make 61. The stack with
    // one child further down makes exactly 60 and is accepted.
    EXPECT_EQ(document.insert(editedStack({component(), component()}), document.root.id).error(),
              PlaygroundError::tooManyNodes(60));
    EXPECT_EQ(document, before);
    EXPECT_TRUE(document.insert(editedStack({component()}), document.root.id).ok());
    EXPECT_EQ(document.root.nodeCount(), 60u);
    EXPECT_EQ(document.insert(component(), document.root.id).error(), PlaygroundError::tooManyNodes(60));
}

TEST(PlaygroundEditingTests, InsertPositionsAreClamped) {
    PlaygroundDocument document("Row", editedStack({component(), component()}));
    const PlaygroundNode first = component("pelyx-badge");
    const PlaygroundNode last = component("pelyx-card");
    // A position below zero means the front, and one past the end means the end, so callers need
    // not know how many children there are.
    ASSERT_TRUE(document.insert(first, document.root.id, -5).ok());
    ASSERT_TRUE(document.insert(last, document.root.id, 99).ok());
    EXPECT_EQ(document.root.children.front().id, first.id);
    EXPECT_EQ(document.root.children.back().id, last.id);
}

TEST(PlaygroundEditingTests, RemoveReturnsTheSubtreeAndRefusesTheRoot) {
    PlaygroundNode inner = editedStack({component()});
    PlaygroundDocument document("Doc", editedStack({component(), inner}));
    // The document needs a root, so this is refused whatever the root holds.
    EXPECT_EQ(document.remove(document.root.id).error(), PlaygroundError::cannotRemoveRoot());
    EXPECT_EQ(document.remove(fnd::Uuid::random()).error(), PlaygroundError::unknownNode());
    const auto removed = document.remove(inner.id);
    ASSERT_TRUE(removed.ok());
    // The subtree comes back complete, with its ids and children, so a caller could insert it
    // again.
    EXPECT_EQ(removed.value(), inner);
    EXPECT_EQ(document.root.nodeCount(), 2u);
}

// The position refers to the children as they are before the node is taken out. Moving b in a, b,
// c to 3 means after c; once b is removed that is index 2, which gives a, c, b. Positions 1 and 2
// both name the place where b already is, so the order stays.
TEST(PlaygroundEditingTests, MoveWithinItsOwnStackLandsBeforeTheElementAtThePosition) {
    const PlaygroundNode a = component(), b = component(), c = component();
    const PlaygroundDocument start("Row", editedStack({a, b, c}));
    const struct {
        std::ptrdiff_t position;
        std::vector<fnd::Uuid> order;
    } cases[] = {
        {3, {a.id, c.id, b.id}},
        {0, {b.id, a.id, c.id}},
        {2, {a.id, b.id, c.id}},
        {1, {a.id, b.id, c.id}},
    };
    for (const auto& each : cases) {
        // A fresh copy for each row, as a move would otherwise change the start of the next one.
        // The copies keep the ids, so a, b and c can still be addressed.
        PlaygroundDocument document = start;
        ASSERT_TRUE(document.move(b.id, document.root.id, each.position).ok());
        EXPECT_EQ(childIDs(document.root), each.order) << each.position;
    }
    PlaygroundDocument appended = start;
    // Without a position the node goes to the end.
    ASSERT_TRUE(appended.move(a.id, appended.root.id).ok());
    EXPECT_EQ(childIDs(appended.root), (std::vector<fnd::Uuid>{b.id, c.id, a.id}));
}

TEST(PlaygroundEditingTests, MoveRefusalsLeaveTheDocumentUnchanged) {
    PlaygroundNode innerChild = editedStack();
    PlaygroundNode inner = editedStack({innerChild});
    const PlaygroundNode leaf = component();
    const PlaygroundNode other = component();
    PlaygroundDocument document("Doc", editedStack({inner, leaf, other}));
    const PlaygroundDocument before = document;

    // The root is refused as such, although the target also lies inside it.
    EXPECT_EQ(document.move(document.root.id, inner.id).error(), PlaygroundError::cannotRemoveRoot());
    EXPECT_EQ(document.move(fnd::Uuid::random(), inner.id).error(), PlaygroundError::unknownNode());
    EXPECT_EQ(document.move(inner.id, innerChild.id).error(), PlaygroundError::cannotMoveIntoItself());
    EXPECT_EQ(document.move(inner.id, inner.id).error(), PlaygroundError::cannotMoveIntoItself());
    // The leaf is not a stack either, but moving a node into itself is reported first.
    EXPECT_EQ(document.move(leaf.id, leaf.id).error(), PlaygroundError::cannotMoveIntoItself());
    EXPECT_EQ(document.move(leaf.id, other.id).error(), PlaygroundError::notAStack());
    EXPECT_EQ(document.move(leaf.id, fnd::Uuid::random()).error(), PlaygroundError::unknownNode());
    // One comparison covers all the refusals above, since they ran on the same document.
    EXPECT_EQ(document, before);
}

TEST(PlaygroundEditingTests, MovingADeepSubtreeBelowLevelFiveIsTooDeep) {
    auto [document, level5] = nestedTo(5);
    // Under the root this subtree fills levels 2 to 4. Below the stack on level 5 it would fill
    // levels 6 to 8, so its own depth has to be added to the target's level, not just one for its
    // top node.
    const PlaygroundNode subtree = editedStack({editedStack({component()})});  // depth 3
    ASSERT_TRUE(document.insert(subtree, document.root.id).ok());
    const PlaygroundDocument before = document;
    EXPECT_EQ(document.move(subtree.id, level5).error(), PlaygroundError::tooDeep(6));
    EXPECT_EQ(document, before);
}

TEST(PlaygroundEditingTests, MoveBySwapsWithTheSiblingAtTheOffset) {
    const PlaygroundNode a = component(), b = component(), c = component();
    PlaygroundDocument document("Row", editedStack({a, b, c}));
    // The first child has no sibling before it. An offset outside the row is refused and not
    // clamped, unlike the positions of insert().
    EXPECT_FALSE(document.moveBy(a.id, -1));
    // The root has no siblings, so no offset applies to it.
    EXPECT_FALSE(document.moveBy(document.root.id, 1));
    EXPECT_FALSE(document.moveBy(fnd::Uuid::random(), 1));
    // An offset of zero stays within the row and counts as done, though nothing changes places.
    EXPECT_TRUE(document.moveBy(b.id, 0));
    EXPECT_TRUE(document.moveBy(a.id, 1));
    EXPECT_EQ(childIDs(document.root), (std::vector<fnd::Uuid>{b.id, a.id, c.id}));
    EXPECT_TRUE(document.moveBy(b.id, 2));  // swaps, does not shift the ones between
    EXPECT_EQ(childIDs(document.root), (std::vector<fnd::Uuid>{c.id, a.id, b.id}));
    EXPECT_FALSE(document.moveBy(b.id, 1));
}

TEST(PlaygroundEditingTests, UpdatesApplyOnlyToTheirKindOfNode) {
    const PlaygroundNode leaf = component();
    PlaygroundNode inner = editedStack({component()});
    PlaygroundDocument document("Doc", editedStack({leaf, inner}));

    // A stack has no values, so it is reported like an id that does not exist, whereas
    // updateStack() below tells a component apart from an unknown id.
    EXPECT_EQ(document.updateValues(inner.id, {}).error(), PlaygroundError::unknownNode());
    EXPECT_EQ(document.updateValues(fnd::Uuid::random(), {}).error(), PlaygroundError::unknownNode());
    EXPECT_EQ(
        document.updateStack(leaf.id, PlaygroundAxis::depth, PelyxSpacingStep::xs, PlaygroundAlignment::center).error(),
        PlaygroundError::notAStack());
    EXPECT_EQ(
        document
            .updateStack(fnd::Uuid::random(), PlaygroundAxis::depth, PelyxSpacingStep::xs, PlaygroundAlignment::center)
            .error(),
        PlaygroundError::unknownNode());

    const InspectorValueMap values{{"title", InspectorValue::text("Go")}};
    ASSERT_TRUE(document.updateValues(leaf.id, values).ok());
    // The given map replaces the stored values as it stands, and the component id stays.
    EXPECT_EQ(*document.find(leaf.id)->kind.asComponent(), (PlaygroundNode::Kind::Component{"pelyx-button", values}));
    ASSERT_TRUE(
        document.updateStack(inner.id, PlaygroundAxis::horizontal, PelyxSpacingStep::xl, PlaygroundAlignment::trailing)
            .ok());
    // Looked up again after the update, so the check sees the node in the document and not the
    // local copy.
    const auto updated = document.find(inner.id);
    EXPECT_EQ(updated->kind.asStack()->axis, PlaygroundAxis::horizontal);
    EXPECT_EQ(updated->children.size(), 1u);
}

TEST(PlaygroundEditingTests, QueriesWalkInPreOrder) {
    const PlaygroundNode badge1 = component("pelyx-badge"), badge2 = component("pelyx-badge"), button = component();
    PlaygroundNode inner = editedStack({badge2, button});
    PlaygroundDocument document("Doc", editedStack({badge1, inner}));
    // Two badges give one entry: an id is listed where the walk first meets it.
    EXPECT_EQ(document.root.componentIDs(), (std::vector<std::string>{"pelyx-badge", "pelyx-button"}));
    // The button is the second child of the inner stack, hence index 1.
    EXPECT_EQ(document.parent(button.id), (PlaygroundNode::ParentInfo{inner.id, 1}));
    EXPECT_FALSE(document.parent(document.root.id).has_value());
    // Levels start at 1 for the node asked, so the inner stack is on 2 and the button on 3.
    EXPECT_EQ(document.root.level(button.id), 3u);
    EXPECT_TRUE(document.root.contains(badge2.id));
    // The search covers the node and what is below it, not its siblings.
    EXPECT_FALSE(inner.contains(badge1.id));
    EXPECT_TRUE(document.root.modify(
        badge1.id, [](PlaygroundNode& node) { node.kind = PlaygroundNode::Kind::component("pelyx-card"); }));
    // After the first badge has become a card, the second is the first badge met, so it now
    // appears between the other two.
    EXPECT_EQ(document.root.componentIDs(), (std::vector<std::string>{"pelyx-card", "pelyx-badge", "pelyx-button"}));
    EXPECT_FALSE(document.root.updateComponentValues(fnd::Uuid::random(), "pelyx-card", {}));
}

}  // namespace
