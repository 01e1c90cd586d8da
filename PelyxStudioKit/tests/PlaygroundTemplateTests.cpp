/*
 * Builds playground documents from templates and a component catalog, then compares the resulting
 * node trees with expected shapes. The fixture's full catalog serves the ordinary builds, while
 * one test passes reduced or empty catalogs to see what remains of a tree. Small recursive helpers
 * turn a tree into something comparable: a list of child names, a copy with zeroed ids, or a set
 * of ids.
 */
#include "PelyxStudioKit/Playground/PlaygroundTemplate.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "support/EnglishTextsTest.h"
#include "support/TestCatalog.h"

namespace {

class PlaygroundTemplateTests : public EnglishTextsTest {
protected:
    const ComponentCatalog catalog = TestCatalog::full();
};

// Looks at direct children only. A child that is not a component is listed as "stack", so the list
// also shows where nested stacks sit among the components.
std::vector<std::string> childComponentIDs(const PlaygroundNode& node) {
    std::vector<std::string> ids;
    for (const PlaygroundNode& child : node.children)
        ids.push_back(child.kind.asComponent() ? child.kind.asComponent()->id : "stack");
    return ids;
}

// The tree with every id replaced by zero, to compare two builds of one template.
PlaygroundNode withoutIDs(PlaygroundNode node) {
    node.id = fnd::Uuid();
    // The node is taken by value, so this changes a copy and leaves the caller's tree as it was.
    // Each child is moved through the recursion and put back in its place.
    for (PlaygroundNode& child : node.children) child = withoutIDs(std::move(child));
    return node;
}

// A repeated id collapses in the set, so the result has as many entries as the tree has nodes only
// when no two nodes share one.
std::set<fnd::Uuid> allIDs(const PlaygroundNode& node) {
    std::set<fnd::Uuid> ids{node.id};
    for (const PlaygroundNode& child : node.children) ids.merge(allIDs(child));
    return ids;
}

TEST_F(PlaygroundTemplateTests, EveryTemplateIsAValidDocumentOfItsSize) {
    const struct {
        PlaygroundTemplate template_;
        std::size_t nodes;
        // The root counts in both numbers: the form is a root with four components directly below
        // it, which gives 5 nodes and depth 2.
        std::size_t depth;
        const char* title;
        const char* symbol;
    } cases[] = {
        {PlaygroundTemplate::realEstate, 9, 3, "Property listing", "building.2"},
        {PlaygroundTemplate::dashboard, 7, 3, "Dashboard", "chart.bar"},
        {PlaygroundTemplate::messaging, 5, 2, "Messaging", "bubble.left.and.bubble.right"},
        {PlaygroundTemplate::audioPlayer, 4, 2, "Audio player", "waveform"},
        {PlaygroundTemplate::map, 7, 4, "Map", "map"},
        {PlaygroundTemplate::form, 5, 2, "Form", "list.bullet.rectangle"},
    };
    for (const auto& each : cases) {
        const PlaygroundDocument document = makeDocument(each.template_, catalog);
        EXPECT_EQ(document.name, each.title);
        EXPECT_EQ(title(each.template_), each.title);
        EXPECT_EQ(symbolName(each.template_), each.symbol);
        EXPECT_EQ(document.root.nodeCount(), each.nodes) << each.title;
        EXPECT_EQ(document.root.depth(), each.depth) << each.title;
        EXPECT_EQ(allIDs(document.root).size(), each.nodes) << each.title;
        EXPECT_TRUE(document.validate(catalog.composableIDs()).ok()) << each.title;
    }
}

TEST_F(PlaygroundTemplateTests, FormTemplateHoldsTheSignUpFields) {
    const PlaygroundDocument form = makeDocument(PlaygroundTemplate::form, catalog);
    EXPECT_EQ(*form.root.kind.asStack(), (PlaygroundNode::Kind::Stack{PlaygroundAxis::vertical, PelyxSpacingStep::md,
                                                                      PlaygroundAlignment::leading}));
    EXPECT_EQ(childComponentIDs(form.root),
              (std::vector<std::string>{"pelyx-text-field", "pelyx-secure-field", "pelyx-toggle", "pelyx-button"}));
    EXPECT_EQ(form.root.children.back().kind.asComponent()->values,
              (InspectorValueMap{{"title", InspectorValue::text("Create account")},
                                 {"symbol", InspectorValue::text("")},
                                 {"variant", InspectorValue::choice("prominent")}}));
}

TEST_F(PlaygroundTemplateTests, MissingComponentsAreLeftOutButStacksStay) {
    const PlaygroundDocument listing =
        makeDocument(PlaygroundTemplate::realEstate, TestCatalog::fullWithout({"pelyx-badge"}));
    EXPECT_EQ(childComponentIDs(listing.root),
              (std::vector<std::string>{"pelyx-card", "stack", "pelyx-metric-card", "stack"}));
    // The badge's stack is still the second child but now has no children, so the later siblings
    // keep their positions.
    EXPECT_TRUE(listing.root.children[1].children.empty());

    // With no components at all, the root stack alone is left, still with the template's own
    // spacing.
    const PlaygroundDocument empty = makeDocument(PlaygroundTemplate::audioPlayer, ComponentCatalog());
    EXPECT_TRUE(empty.root.children.empty());
    EXPECT_EQ(empty.root.kind.asStack()->spacing, PelyxSpacingStep::lg);
}

TEST_F(PlaygroundTemplateTests, EachBuildHasFreshIds) {
    const PlaygroundDocument first = makeDocument(PlaygroundTemplate::map, catalog);
    const PlaygroundDocument second = makeDocument(PlaygroundTemplate::map, catalog);
    // The documents differ through their ids: with those zeroed, the two roots compare equal.
    EXPECT_NE(first, second);
    EXPECT_EQ(withoutIDs(first.root), withoutIDs(second.root));
    std::set<fnd::Uuid> both = allIDs(first.root);
    both.merge(allIDs(second.root));
    // The map template has 7 nodes, so two builds give 2 x 7 = 14 distinct ids. One id common to
    // both would leave 13.
    EXPECT_EQ(both.size(), 14u);
}

TEST_F(PlaygroundTemplateTests, RawValuesAreExact) {
    EXPECT_EQ(fromRawValue<PlaygroundTemplate>("audioPlayer"), PlaygroundTemplate::audioPlayer);
    // Matching is case-sensitive, and an unknown name gives an empty optional instead of a default
    // template.
    EXPECT_FALSE(fromRawValue<PlaygroundTemplate>("Form").has_value());
}

}  // namespace
