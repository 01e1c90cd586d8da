/*
 * Checks that icon buttons speak their label, keep a usable click area and stay readable on their
 * fill. `trashButton` supplies the button for the tests that vary size, action or transparency.
 * Shapes and colours are read from the host's display list, as glass ellipses or, with
 * transparency reduced, as filled paths. The last test asks the metrics directly, without a host,
 * for several platforms.
 */
#include "DODivadComponents/PelyxIconButton.h"

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxIconButtonMetrics.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"

namespace {

// The action is taken by value and moved in, so a caller can pass a counting lambda or leave it
// out.
PelyxIconButton trashButton(
    PelyxControlSize size = PelyxControlSize::regular, std::function<void()> action = [] {}) {
    return PelyxIconButton{
        .systemImage = "trash", .label = ui::Text("Delete"), .size = size, .action = std::move(action)};
}

TEST(PelyxIconButton, SpeaksAndShowsItsLabelNotTheSymbolName) {
    int deleted = 0;
    const auto shown = kit_test::host(trashButton(PelyxControlSize::regular, [&deleted] { ++deleted; }));
    const ui::TestElement button = shown->find(ui::byRole(ui::AccessibilityRole::button));
    EXPECT_EQ(button.label(), "Delete");
    EXPECT_EQ(button.hint(), "Delete");  // the tooltip
    // The label is spoken and offered as a tooltip but not drawn, so no text may be found.
    EXPECT_EQ(shown->count(ui::byText("Delete")), 0u);
    EXPECT_EQ(button.symbolName(), "trash");
    button.tap();
    EXPECT_EQ(deleted, 1);
}

TEST(PelyxIconButton, KeepsTheGlyphFrameAndTheMinimumHitTarget) {
    // The glyph frames follow from icon sizes of 12, 14 and 17: 12 + 4 = 16, 14 + 4 = 18 and 17 +
    // 4 = 21.
    const struct {
        PelyxControlSize size;
        double glyphFrame;  // icon size + 4 on macOS
    } table[] = {{PelyxControlSize::small, 16}, {PelyxControlSize::regular, 18}, {PelyxControlSize::large, 21}};
    for (const auto& row : table) {
        SCOPED_TRACE(rawValue(row.size));
        const auto shown = kit_test::host(trashButton(row.size));
        const ui::Rect button = shown->find(ui::byLabel("Delete")).frame();
        // The 24-point minimum holds for all three sizes, even for the small one, whose glyph
        // frame is just 16.
        EXPECT_GE(button.width(), 24);
        EXPECT_GE(button.height(), 24);
        // The glass circle holds at least the glyph frame.
        const ui::Path& circle = shown->displayList().all<ui::display::GlassRegion>().front()->shape;
        // An ellipse is a circle when its width and height are equal, so both checks are needed.
        EXPECT_EQ(circle.primitive(), ui::Path::Primitive::ellipse);
        EXPECT_EQ(circle.primitiveRect().width(), circle.primitiveRect().height());
        EXPECT_GE(circle.primitiveRect().width(), row.glyphFrame);
    }
}

TEST(PelyxIconButton, TakesClicksAcrossTheHitTargetWhereTheBezelIsSmaller) {
    int deleted = 0;
    // The bordered small bezel is 20 points: the 24-point target frame leaves 2 points each side.
    const auto shown =
        kit_test::host(ui::HStack(0, {trashButton(PelyxControlSize::small, [&deleted] { ++deleted; }), ui::Text("|")}),
                       {.reduceTransparency = true});
    // The frame found by label is the bezel, not the larger target: (24 - 20) / 2 = 2 points lie
    // beyond it. The bar stands flush against the target because the stack has no spacing, which
    // makes that margin measurable.
    const ui::Rect bezel = shown->find(ui::byLabel("Delete")).frame();
    EXPECT_EQ(bezel.width(), 20);
    EXPECT_DOUBLE_EQ(shown->find(ui::byText("|")).frame().minX() - bezel.maxX(), 2);
    // One point past the bezel's edge is outside what is drawn but still inside the 2-point
    // margin.
    shown->click({bezel.maxX() + 1, bezel.midY()});
    EXPECT_EQ(deleted, 1);
}

TEST(PelyxIconButton, UnderTheKitOverrideIsABorderedCircle) {
    const auto shown = kit_test::host(trashButton(), {.reduceTransparency = true});
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Delete")), "bordered");
    EXPECT_TRUE(shown->displayList().all<ui::display::GlassRegion>().empty());
    // With no glass in the list, the circle has to come from an ordinary fill, the first one
    // drawn.
    EXPECT_EQ(shown->displayList().all<ui::display::FillPath>().front()->path.primitive(),
              ui::Path::Primitive::ellipse);
}

TEST(PelyxIconButton, ProminentDestructiveSymbolReadsOnTheDestructiveFill) {
    // On this pale fill a white symbol would reach about 1.4:1, while the near-black expected
    // below reaches about 14:1.
    PelyxTheme theme("pale", "Pale");
    theme.light.set(PelyxColorToken::destructive, PelyxRGBA::fromRgb(0xFFD0D0));
    const auto shown = kit_test::host(PelyxIconButton{.systemImage = "trash",
                                                      .label = ui::Text("Delete"),
                                                      .variant = PelyxButtonVariant::prominent,
                                                      .role = ui::ButtonRole::destructive,
                                                      .action = [] {}},
                                      {.theme = theme});
    EXPECT_EQ(shown->displayList().all<ui::display::DrawSymbol>().front()->primary.color,
              (ui::ResolvedColor{0.043f, 0.043f, 0.059f, 1}));
}

TEST(PelyxIconButtonMetrics, SideIsTheLargerOfControlHeightAndHitTarget) {
    // Small on macOS and the small iOS and regular iPadOS rows land on the minimum target, 24 and
    // 44. In the other rows the control is taller than that minimum, so its height wins: 30, 38
    // and 54.
    const struct {
        PelyxControlSize size;
        PelyxPlatform platform;
        double side;
    } table[] = {
        {PelyxControlSize::small, PelyxPlatform::macOS, 24},    {PelyxControlSize::regular, PelyxPlatform::macOS, 30},
        {PelyxControlSize::large, PelyxPlatform::macOS, 38},    {PelyxControlSize::small, PelyxPlatform::iOS, 44},
        {PelyxControlSize::regular, PelyxPlatform::iPadOS, 44}, {PelyxControlSize::large, PelyxPlatform::iOS, 54},
    };
    for (const auto& row : table)
        EXPECT_EQ(PelyxIconButtonMetrics::size(row.size, row.platform), row.side) << rawValue(row.size);
}

}  // namespace
