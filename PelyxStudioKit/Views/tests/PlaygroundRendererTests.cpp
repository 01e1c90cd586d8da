// The playground canvas's drawing of a composition: gaps from the preview theme's spacing,
// how each kind of stack places its children, the room an empty stack and an unknown
// component take, the bare component previews and the outline of the selected element.

#include "PelyxStudioKit/Views/Playground/PlaygroundRenderer.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/UI/UI.h"
#include "support/PlaygroundFixture.h"

namespace {

using namespace PlaygroundSamples;

class PlaygroundRendererTests : public EnglishTextsTest {
protected:
    // The composition drawn alone under `theme`, identified "composition".
    ui::TestHost& draw(const PlaygroundNode& root, std::optional<fnd::Uuid> selection = std::nullopt,
                       PelyxTheme theme = PelyxTheme::system()) {
        host.reset();
        session = std::make_unique<PlaygroundSession>(catalog, PlaygroundDocument("Drawn", root));
        host = std::make_unique<ui::TestHost>(
            ui::VStack(
                {PlaygroundRenderer{.node = session->structure(), .session = session.get(), .selection = selection}
                     .accessibilityIdentifier("composition"),
                 ui::Spacer()})
                .modifier(pelyxTheme(std::move(theme))),
            ui::TestHost::Options{.size = {800, 600}});
        return *host;
    }
    ui::Rect preview(std::size_t index) { return host->find(ui::byId("sample-preview"), index).frame(); }
    // The selection outlines drawn (2-point strokes), by the size of their bounds.
    std::vector<ui::Size> outlines() {
        std::vector<ui::Size> sizes;
        for (const auto* stroke : host->displayList().all<ui::display::StrokePath>())
            if (stroke->style.lineWidth == 2) sizes.push_back(stroke->path.boundingRect().size);
        return sizes;
    }
    // The dashed marks of empty stacks.
    std::size_t emptyMarks() {
        std::size_t count = 0;
        for (const auto* stroke : host->displayList().all<ui::display::StrokePath>())
            count += stroke->style.dash.empty() ? 0 : 1;
        return count;
    }

    ComponentCatalog catalog = PlaygroundSamples::catalog();
    std::unique_ptr<PlaygroundSession> session;
    std::unique_ptr<ui::TestHost> host;
};

TEST_F(PlaygroundRendererTests, GapsFollowThePreviewThemesSpacingAndAnUnknownComponentLeavesNoGap) {
    const PlaygroundNode root = vertical({component("button"), component("no-such-component"), component("button")});
    draw(root);
    EXPECT_DOUBLE_EQ(preview(1).minY() - preview(0).maxY(), 16);  // md
    PelyxTheme compact = PelyxTheme::system();
    compact.density = PelyxDensity::compact;
    draw(root, std::nullopt, compact);
    EXPECT_DOUBLE_EQ(preview(1).minY() - preview(0).maxY(), 13);  // 16 x 0.8, rounded
    draw(vertical({component("button"), component("button")}, PelyxSpacingStep::xl));
    EXPECT_DOUBLE_EQ(preview(1).minY() - preview(0).maxY(), 32);
}

TEST_F(PlaygroundRendererTests, EachKindOfStackPlacesItsChildrenByItsOwnRules) {
    // A short preview beside a taller stack of two, so vertical placement shows.
    const auto pair = [] { return vertical({component("button"), component("button")}, PelyxSpacingStep::xxs); };
    draw(
        vertical({component("search-field"), component("button")}, PelyxSpacingStep::md, PlaygroundAlignment::leading));
    EXPECT_DOUBLE_EQ(preview(0).minX(), preview(1).minX());
    draw(vertical({component("search-field"), component("button")}, PelyxSpacingStep::md,
                  PlaygroundAlignment::trailing));
    EXPECT_DOUBLE_EQ(preview(0).maxX(), preview(1).maxX());

    // A horizontal stack centres vertically whatever its alignment says.
    PlaygroundNode row = horizontal({component("search-field"), pair()});
    row.kind =
        PlaygroundNode::Kind::stack(PlaygroundAxis::horizontal, PelyxSpacingStep::lg, PlaygroundAlignment::leading);
    draw(row);
    EXPECT_DOUBLE_EQ(preview(0).midY(), (preview(1).minY() + preview(2).maxY()) / 2);
    EXPECT_DOUBLE_EQ(preview(1).minX() - preview(0).maxX(), 24);

    // A layered stack overlaps its children, aligned horizontally, centred vertically, without spacing.
    draw(layered({component("search-field"), pair()}, PlaygroundAlignment::leading));
    EXPECT_DOUBLE_EQ(preview(0).minX(), preview(1).minX());
    EXPECT_DOUBLE_EQ(preview(0).midY(), (preview(1).minY() + preview(2).maxY()) / 2);
}

TEST_F(PlaygroundRendererTests, AnEmptyStackStillTakesRoomAndCanBeOutlined) {
    const PlaygroundNode empty = horizontal();
    draw(empty);
    EXPECT_EQ(host->find(ui::byId("composition")).frame().size, (ui::Size{24, 24}));
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(emptyMarks(), 1u);
    draw(empty, empty.id);
    EXPECT_EQ(outlines(), (std::vector<ui::Size>{{34, 34}}));  // 6 points around its 24, stroked inside
    // Only the stacks still empty are marked.
    draw(vertical({horizontal(), horizontal({component("button")})}));
    EXPECT_EQ(emptyMarks(), 1u);
}

TEST_F(PlaygroundRendererTests, TheSelectedElementAloneIsOutlinedAndTheRootAroundEverything) {
    const PlaygroundNode root = vertical({component("button"), horizontal({component("search-field")})});
    draw(root, root.children[1].id);
    ASSERT_EQ(outlines().size(), 1u);
    // Around the horizontal stack: as wide as its one child, at least 24 points high, and 6
    // points clear of it on every side.
    EXPECT_EQ(outlines()[0], (ui::Size{preview(1).width() + 12 - 2, 24 + 12 - 2}));
    draw(root, root.id);
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_DOUBLE_EQ(outlines()[0].height + 2, host->find(ui::byId("composition")).frame().height() + 12);
    // A selected component's outline leaves its content untouched: the 2-point line runs 4 to 6
    // points outside its frame.
    draw(root, root.children[0].id);
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_EQ(outlines()[0], (ui::Size{preview(0).width() + 12 - 2, preview(0).height() + 12 - 2}));
    draw(root, fnd::Uuid::random());
    EXPECT_TRUE(outlines().empty());
}

TEST_F(PlaygroundRendererTests, ComponentsShowTheirBarePreviewWithTheirStoredOrDefaultValues) {
    PlaygroundNode configured = PlaygroundNode::makeComponent(
        "pelyx-button",
        {{"variant", InspectorValue::choice("prominent")}, {"spacing", InspectorValue::text("wrong kind")}});
    draw(vertical({component("badge"), component("button"), configured}));
    EXPECT_EQ(host->find(ui::byId("badge-preview")).text(), "badge bare");
    EXPECT_EQ(host->find(ui::byId("sample-preview"), 0).text(), "button regular regular 8");
    // A stored value of the wrong kind takes the field's default.
    EXPECT_EQ(host->find(ui::byId("sample-preview"), 1).text(), "button prominent regular 8");
}

}  // namespace
