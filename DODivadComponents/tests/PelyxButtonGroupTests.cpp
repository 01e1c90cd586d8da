/*
 * Checks the spacing, alignment, accessibility and glass of a group of icon buttons. Two helpers
 * supply the same three buttons and wrap them in a labelled group, so the tests vary just the
 * axis, step, theme or transparency. Positions are compared through the frames of the first two
 * buttons, and glass through the drawn regions.
 */
#include "DODivadComponents/PelyxButtonGroup.h"

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"

namespace {

// The buttons come in a plain group with no layout of its own, so their arrangement is left to the
// button group under test.
ui::View actions() {
    const auto button = [](const char* symbol, const char* label) {
        return PelyxIconButton{.systemImage = symbol, .label = ui::Text(label), .action = [] {}};
    };
    return ui::Group({button("heart", "Like"), button("bookmark", "Save"), button("ellipsis", "More")});
}

PelyxButtonGroup group(ui::Axis axis, PelyxSpacingStep spacing = PelyxSpacingStep::xs) {
    return PelyxButtonGroup{
        .axis = axis, .spacing = spacing, .accessibilityLabel = ui::Text("Post actions"), .content = actions()};
}

TEST(PelyxButtonGroup, SpacesButtonsByTheDensityScaledStep) {
    // The default step of 8 points is scaled by density: 8 × 0.75 = 6 for compact and 8 × 1.25 =
    // 10 for comfortable.
    const struct {
        PelyxDensity density;
        double gap;
    } table[] = {{PelyxDensity::compact, 6}, {PelyxDensity::regular, 8}, {PelyxDensity::comfortable, 10}};
    for (const auto& row : table) {
        SCOPED_TRACE(rawValue(row.density));
        const auto shown =
            kit_test::host(group(ui::Axis::horizontal), {.theme = kit_test::themeWithDensity(row.density)});
        const ui::Rect like = shown->find(ui::byLabel("Like")).frame();
        const ui::Rect save = shown->find(ui::byLabel("Save")).frame();
        // The gap runs from the trailing edge of one button to the leading edge of the next, so
        // button widths do not affect it.
        EXPECT_DOUBLE_EQ(save.minX() - like.maxX(), row.gap);
        EXPECT_EQ(like.midY(), save.midY());
    }
}

TEST(PelyxButtonGroup, VerticalGroupCentresButtonsInAColumn) {
    const auto shown = kit_test::host(group(ui::Axis::vertical, PelyxSpacingStep::md));
    const ui::Rect like = shown->find(ui::byLabel("Like")).frame();
    const ui::Rect save = shown->find(ui::byLabel("Save")).frame();
    EXPECT_EQ(like.midX(), save.midX());
    // The step is applied between rows here: 16 points at the default density.
    EXPECT_DOUBLE_EQ(save.minY() - like.maxY(), 16);
}

TEST(PelyxButtonGroup, IsOneLabelledContainerWithReachableButtons) {
    const auto shown = kit_test::host(group(ui::Axis::horizontal));
    const ui::TestElement container = shown->find(ui::byLabel("Post actions"));
    EXPECT_EQ(container.role(), ui::AccessibilityRole::group);
    // The search is limited to the container, so a button placed outside the group would not
    // count.
    for (const char* label : {"Like", "Save", "More"})
        EXPECT_TRUE(shown->find(ui::byLabel(label).within(ui::byLabel("Post actions"))).exists()) << label;
}

TEST(PelyxButtonGroup, BlendsItsGlassInOneContainerUnlessTransparencyIsReduced) {
    const auto glass = kit_test::host(group(ui::Axis::horizontal));
    const auto regions = glass->displayList().all<ui::display::GlassRegion>();
    // One region per button; ASSERT guards the indexing below.
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_NE(regions[0]->containerId, 0u);
    // Comparing the first and last region shows that one container spans the row. Its spacing of 8
    // equals the gap between the buttons.
    EXPECT_EQ(regions[0]->containerId, regions[2]->containerId);
    EXPECT_EQ(regions[0]->containerSpacing, 8);

    // The kit's override removes the glass entirely, and the buttons fall back to the bordered
    // style.
    const auto opaque = kit_test::host(group(ui::Axis::horizontal), {.reduceTransparency = true});
    EXPECT_TRUE(opaque->displayList().all<ui::display::GlassRegion>().empty());
    EXPECT_EQ(ui::buttonStyleName(*opaque, ui::byLabel("Like")), "bordered");
}

TEST(PelyxButtonGroup, WithoutALabelSpeaksNothingForTheGroup) {
    const auto shown = kit_test::host(PelyxButtonGroup{.content = actions()});
    EXPECT_TRUE(shown->find(ui::byLabel("Like")).exists());
    // Without a label the group adds no spoken name, while its buttons remain reachable.
    EXPECT_EQ(shown->count(ui::byLabel("Post actions")), 0u);
}

}  // namespace
