/*
 * Renders small views in a test host and checks what ends up in the display list or how the view
 * reacts to a click. The glass tests look at container and identity values of glass regions, with
 * and without the kit's Reduce Transparency override. The others cover the field outline's stroke,
 * the minimum hit target and the pure function that resolves a transition under Reduce Motion.
 */
#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadEffects/PelyxFieldOutlineModifier.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxMorphModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

ui::View pill(const char* title) {
    return ui::Text(title).padding(6).modifier(pelyxSurface(PelyxSurfaceStyle::interactive(), ui::Capsule()));
}

// The spacing is handed on as it is, so nullopt reaches PelyxGroup and tests its default.
ui::View pillGroup(std::optional<double> spacing) {
    return PelyxGroup(spacing, ui::HStack({pill("Like"), pill("Save")}));
}

TEST(PelyxGroup, PutsItsMembersInOneGlassContainer) {
    // Two cases: no spacing must give the platform's default container spacing, and an explicit 6
    // must arrive unchanged as 6.0.
    for (const auto& [spacing, expected] : {std::pair{std::optional<double>(), ui::defaultGlassContainerSpacing},
                                            std::pair{std::optional<double>(6), 6.0}}) {
        ui::TestHost host(pillGroup(spacing), {.size = {300, 100}});
        const auto regions = host.displayList().all<ui::display::GlassRegion>();
        ASSERT_EQ(regions.size(), 2u);
        // Id 0 stands for glass outside a container. Without this check the equality below would
        // also hold for two ungrouped pills, both at 0.
        EXPECT_NE(regions[0]->containerId, 0u);
        EXPECT_EQ(regions[0]->containerId, regions[1]->containerId);
        EXPECT_EQ(regions[0]->containerSpacing, expected);
    }
}

TEST(PelyxGroup, UnderReduceTransparencyMembersAreSeparateOpaqueSurfaces) {
    // The override is applied outside the group, so that both the group and the pills inside it
    // see it.
    ui::TestHost host(pillGroup(std::nullopt).modifier(pelyxAccessibilityOverrides({.reduceTransparency = true})),
                      {.size = {300, 100}});
    EXPECT_TRUE(host.displayList().all<ui::display::GlassRegion>().empty());
    // One filled capsule for each pill; the titles do not count as filled paths.
    EXPECT_EQ(host.displayList().all<ui::display::FillPath>().size(), 2u);

    // Glass that stays glass is no longer merged into a container.
    const ui::View rawGlass =
        PelyxGroup(std::nullopt, ui::HStack({ui::Text("A").glassEffect(), ui::Text("B").glassEffect()}));
    // These texts use the platform's glass directly, not pelyxSurface, so the override does not
    // make them opaque. What is tested here is the group itself.
    ui::TestHost raw(rawGlass.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true})),
                     {.size = {300, 100}});
    for (const auto* region : raw.displayList().all<ui::display::GlassRegion>()) EXPECT_EQ(region->containerId, 0u);
}

TEST(PelyxSurfaceTransition, MorphMaterialisesUnderReduceMotion) {
    // Named constants make the bool argument readable in the calls below.
    constexpr bool reducesMotion = true;
    constexpr bool moves = false;
    EXPECT_EQ(resolved(PelyxSurfaceTransition::morph, reducesMotion), PelyxSurfaceTransition::materialize);
    // With motion allowed a morph stays a morph; the next two lines show that the other cases pass
    // through even when motion is reduced.
    EXPECT_EQ(resolved(PelyxSurfaceTransition::morph, moves), PelyxSurfaceTransition::morph);
    EXPECT_EQ(resolved(PelyxSurfaceTransition::materialize, reducesMotion), PelyxSurfaceTransition::materialize);
    EXPECT_EQ(resolved(PelyxSurfaceTransition::none, reducesMotion), PelyxSurfaceTransition::none);
    EXPECT_EQ(fromRawValue<PelyxSurfaceTransition>("materialize"), PelyxSurfaceTransition::materialize);
}

TEST(PelyxMorphModifier, GivesTheGlassAnIdentityUnlessTransparencyIsReduced) {
    // Renders a chip with the morph modifier under a given override and returns the identity of
    // its glass. The glass comes from the platform's glassEffect, so a region exists in both cases
    // and front() has something to return.
    const auto glassId = [](std::optional<bool> reduceTransparency) {
        const ui::View view =
            ui::Text("Chip")
                .glassEffect(ui::Glass::regular(), ui::Capsule())
                .modifier(pelyxMorph(std::string("chip"), ui::Namespace{7}, PelyxSurfaceTransition::morph))
                .modifier(pelyxAccessibilityOverrides({.reduceTransparency = reduceTransparency}));
        ui::TestHost host(view, {.size = {200, 100}});
        return host.displayList().all<ui::display::GlassRegion>().front()->glassId;
    };
    // Looks for the given id as a part of the result, so the test does not depend on how the
    // namespace is worked into it.
    EXPECT_NE(glassId(std::nullopt).find("chip"), std::string::npos);
    EXPECT_EQ(glassId(/*reduceTransparency=*/true), "");
}

// One state of a field with the stroke it must produce: the colour as 0xRRGGBB and the line width
// in points.
struct OutlineCase {
    const char* name;
    bool isFocused;
    bool hasError;
    std::uint32_t color;
    double lineWidth;
};

class FieldOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(FieldOutline, StrokesInsideTheShapeByState) {
    const OutlineCase& example = GetParam();
    // Each role gets a different colour, so the stroke's colour shows which role was picked. The
    // light palette is enough because the expected colours are resolved for light.
    PelyxTheme theme("field", "Field");
    theme.light = {{PelyxColorToken::destructive, PelyxRGBA::fromRgb(0xE02020)},
                   {PelyxColorToken::focusRing, PelyxRGBA::fromRgb(0x2060F0)},
                   {PelyxColorToken::separator, PelyxRGBA::fromRgb(0xC0C0C0)}};
    const ui::View view = ui::Color::clear.frame(120, 30)
                              .modifier(pelyxFieldOutline(example.isFocused, example.hasError, ui::Rectangle()))
                              .modifier(pelyxTheme(theme));
    ui::TestHost host(view, {.size = {200, 100}});
    const auto strokes = host.displayList().all<ui::display::StrokePath>();
    // Exactly one stroke, even when the field is focused and in error: the states replace each
    // other and do not stack.
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes.front()->paint.color, ui::Color::fromHex(example.color).resolve(ui::ColorScheme::light));
    EXPECT_EQ(strokes.front()->style.lineWidth, example.lineWidth);
    EXPECT_EQ(strokes.front()->style.lineCap, ui::LineCap::butt);
    EXPECT_TRUE(strokes.front()->style.dash.empty());
    // Inside the outline: the rectangle inset by half the line width.
    const double half = example.lineWidth / 2;
    // The 120 x 30 field is centred in the 200 x 100 host, which puts it at x (200 - 120) / 2 = 40
    // and y (100 - 30) / 2 = 35. A 2-point line is inset by 1, giving a path at 41, 36 of size 118
    // x 28, so the stroke's outer edge meets the field's edge.
    EXPECT_EQ(strokes.front()->path.boundingRect(), ui::Rect(40, 35, 120, 30).insetBy(half, half));
}

// The last case fixes the precedence: with focus and error together the destructive colour wins
// over the focus ring.
INSTANTIATE_TEST_SUITE_P(Cases, FieldOutline,
                         testing::Values(OutlineCase{"rest", false, false, 0xC0C0C0, 1},
                                         OutlineCase{"focused", true, false, 0x2060F0, 2},
                                         OutlineCase{"error", false, true, 0xE02020, 2},
                                         OutlineCase{"focusedInError", true, true, 0xE02020, 2}),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST(PelyxHitTargetModifier, GrowsASmallControlTo24PointsAndTakesClicksAcrossIt) {
    // Captured by reference in the tap handler, so it is declared before the view and the host and
    // outlives them.
    int taps = 0;
    // The tap handler is attached after the hit target, so it covers the enlarged square and not
    // just the 16-point icon.
    const ui::View icon = ui::Image::system("xmark")
                              .frame(16, 16)
                              .modifier(pelyxHitTarget())
                              .onTapGesture([&taps] { ++taps; })
                              .accessibilityIdentifier("close");
    ui::TestHost host(ui::VStack({icon}), {.size = {200, 100}});
    const ui::Rect frame = host.find(ui::byId("close")).frame();
    EXPECT_EQ(frame.size, (ui::Size{24, 24}));
    // A corner of the square lies outside the 16-point glyph.
    host.click({frame.minX() + 1, frame.minY() + 1});
    // The click lands 1 point inside the corner, while the glyph starts about (24 - 16) / 2 = 4
    // points in.
    EXPECT_EQ(taps, 1);
}

TEST(PelyxHitTargetModifier, LeavesLargerControlsAtTheirSize) {
    // Both sides already exceed 24 points, so the modifier must leave the frame alone.
    const ui::View big = ui::Color::blue.frame(40, 30).modifier(pelyxHitTarget()).accessibilityIdentifier("big");
    ui::TestHost host(ui::VStack({big}), {.size = {200, 100}});
    EXPECT_EQ(host.find(ui::byId("big")).frame().size, (ui::Size{40, 30}));
}

}  // namespace
