/*
 * Renders surfaces off screen with a palette of known colours and compares the drawing commands
 * with expected values. Most tests build a view, pass it with a simulated window environment to
 * one helper, and read glass regions, fills, strokes or shadow layers from the list it returns.
 * Covered are the choice between glass and the opaque form, the tinted opaque fill, the layers of
 * the solid card in each appearance, and the padding and default shape of PelyxSurface.
 */
#include "DODivadEffects/PelyxSurfaceModifier.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurface.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// The system settings a view is rendered under. The defaults describe a light window with standard
// contrast and transparency allowed, so a test names just what it changes.
struct Window {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard;
    bool systemReduceTransparency = false;
};

// Renders the view once in a 200 x 100 host and returns the list by value, because the host is
// gone when the function returns.
ui::DisplayList drawn(ui::View view, Window window = {}) {
    ui::TestHost host(std::move(view),
                      {.size = {200, 100}, .environment = [window](ui::EnvironmentValues& environment) {
                           // These are the system's values. The kit's own override is set on the
                           // view instead, which lets a test put the two in conflict.
                           environment.set<ui::ColorSchemeKey>(window.colorScheme);
                           environment.set<ui::ColorSchemeContrastKey>(window.contrast);
                           environment.set<ui::ReduceTransparencyKey>(window.systemReduceTransparency);
                       }});
    return host.displayList();
}

// A theme with exact colours so that fills and outlines can be compared byte for byte.
PelyxTheme paletteTheme() {
    // Light and dark share one palette, so a test can switch the appearance and still expect the
    // same base colours. Differences between the two then come from the modifier.
    PelyxTheme theme("slate", "Slate");
    const PelyxPalette palette{{PelyxColorToken::surface, PelyxRGBA::fromRgb(0x202830)},
                               {PelyxColorToken::separator, PelyxRGBA::fromRgb(0x808890)},
                               {PelyxColorToken::success, PelyxRGBA::fromRgb(0x20C060)},
                               {PelyxColorToken::accent, PelyxRGBA::fromRgb(0x4070FF)}};
    theme.light = palette;
    theme.dark = palette;
    return theme;
}

// Puts a 100 x 40 text on a capsule surface. The theme modifier is applied last, outside the
// surface, because the surface reads the theme from the context around it.
ui::View surfaced(PelyxSurfaceStyle style, PelyxTheme theme = paletteTheme()) {
    return ui::Text("Layers")
        .frame(100, 40)
        .modifier(pelyxSurface(std::move(style), ui::Capsule()))
        .modifier(pelyxTheme(std::move(theme)));
}

// The expected form of a colour in the display list. Resolving for light is enough, as a fixed hex
// colour does not depend on the appearance.
ui::ResolvedColor hex(std::uint32_t rgb, double opacity = 1) {
    return ui::Color::fromHex(rgb, opacity).resolve(ui::ColorScheme::light);
}

TEST(PelyxSurfaceModifier, DrawsTheThemesGlassWhenTransparencyIsAllowed) {
    PelyxTheme theme = paletteTheme();
    // Both values come from the theme, as the standard style sets no variant and asks for the
    // theme's tint. Clear glass in 0x4070FF therefore shows that both were looked up.
    theme.glass = {PelyxVariant::clear, PelyxColorToken::accent};
    const ui::DisplayList list = drawn(surfaced(PelyxSurfaceStyle::standard(), theme));
    ASSERT_EQ(list.all<ui::display::GlassRegion>().size(), 1u);
    // all() returns a temporary vector of pointers; the reference binds to the item, not to the
    // vector.
    const ui::display::GlassRegion& glass = *list.all<ui::display::GlassRegion>().front();
    EXPECT_EQ(glass.variant, ui::GlassVariant::clear);
    EXPECT_EQ(glass.tint, hex(0x4070FF));
    EXPECT_FALSE(glass.isInteractive);
    // No filled path may lie beside the glass, since the two forms exclude each other.
    EXPECT_TRUE(list.all<ui::display::FillPath>().empty());
}

// A system setting, an optional kit override and the form that must result from them.
struct TransparencyCase {
    const char* name;
    bool systemReduceTransparency;
    std::optional<bool> kitOverride;
    bool isOpaque;
};

class SurfaceTransparency : public testing::TestWithParam<TransparencyCase> {};

TEST_P(SurfaceTransparency, IsOpaqueUnderTheEffectiveReduceTransparency) {
    const TransparencyCase& example = GetParam();
    // The interactive style also shows that its flag has no effect on the opaque form. Its theme
    // tint gives no colour here, because the palette theme sets no material, so the fill is the
    // plain surface colour.
    const ui::View view = surfaced(PelyxSurfaceStyle::interactive())
                              .modifier(pelyxAccessibilityOverrides({.reduceTransparency = example.kitOverride}));
    const ui::DisplayList list = drawn(view, {.systemReduceTransparency = example.systemReduceTransparency});
    EXPECT_EQ(list.all<ui::display::GlassRegion>().empty(), example.isOpaque);
    // The checks below are for the opaque form; the glass cases end here.
    if (!example.isOpaque) return;
    // The surface colour behind the content, the separator outline at 1 point over it.
    ASSERT_EQ(list.all<ui::display::FillPath>().size(), 1u);
    EXPECT_EQ(list.all<ui::display::FillPath>().front()->paint.color, hex(0x202830));
    ASSERT_EQ(list.all<ui::display::StrokePath>().size(), 1u);
    const ui::display::StrokePath& outline = *list.all<ui::display::StrokePath>().front();
    EXPECT_EQ(outline.paint.color, hex(0x808890));
    EXPECT_EQ(outline.style.lineWidth, 1);
    // Fill and outline must share the same path, so the stroke is centred on the edge of the fill.
    EXPECT_EQ(outline.path, list.all<ui::display::FillPath>().front()->path);
}

// An override that is set wins in both directions: true makes the surface opaque although the
// system allows glass, and false keeps the glass although the system reduces transparency. With
// nullopt the system setting decides.
INSTANTIATE_TEST_SUITE_P(Cases, SurfaceTransparency,
                         testing::Values(TransparencyCase{"systemSetting", true, std::nullopt, true},
                                         TransparencyCase{"kitOverride", false, true, true},
                                         TransparencyCase{"overrideAllowsGlass", true, false, false},
                                         TransparencyCase{"neither", false, std::nullopt, false}),
                         [](const testing::TestParamInfo<TransparencyCase>& info) { return info.param.name; });

TEST(PelyxSurfaceModifier, OpaqueFormOfATintedSurfaceIsFourFifthsSurface) {
    // tinted() replaces the theme tint of the standard style, so the success colour 0x20C060
    // enters the mix.
    const ui::View view = surfaced(PelyxSurfaceStyle::standard().tinted(PelyxTint::token(PelyxColorToken::success)))
                              .modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}));
    const ui::DisplayList list = drawn(view);
    ASSERT_EQ(list.all<ui::display::FillPath>().size(), 1u);
    // Computed with the same mix as the modifier rather than written as a hex value. The 0.8 is
    // the share of the surface colour, which leaves 0.2 for the tint; swapping the two colours
    // would give a mostly green fill.
    const ui::ResolvedColor expected = ui::Color::fromHex(0x20C060)
                                           .mix(ui::Color::fromHex(0x202830), 0.8, ui::ColorMixSpace::perceptual)
                                           .resolve(ui::ColorScheme::light);
    EXPECT_EQ(list.all<ui::display::FillPath>().front()->paint.color, expected);
}

// One appearance, contrast and elevation with the opacities and line width the card must have. A
// shadow opacity of 0 means that no visible shadow is expected.
struct OpaqueCase {
    const char* name;
    ui::ColorScheme colorScheme;
    ui::ColorSchemeContrast contrast;
    PelyxSurfaceElevation elevation;
    double outlineOpacity;
    double outlineWidth;
    double contactShadow;
    double liftShadow;
};

class OpaqueSurface : public testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueSurface, LayersFillHighlightOutlineAndShadows) {
    const OpaqueCase& example = GetParam();
    const ui::View view = ui::Text("Row")
                              .frame(100, 40)
                              .modifier(pelyxOpaqueSurface(ui::RoundedRectangle(14), example.elevation))
                              .modifier(pelyxTheme(paletteTheme()));
    // Contrast and appearance are set on the window, and the theme's resolution picks them up from
    // there.
    const ui::DisplayList list = drawn(view, {.colorScheme = example.colorScheme, .contrast = example.contrast});

    ASSERT_EQ(list.all<ui::display::FillPath>().size(), 1u);
    EXPECT_EQ(list.all<ui::display::FillPath>().front()->paint.color, hex(0x202830));

    const auto strokes = list.all<ui::display::StrokePath>();
    const bool isDark = example.colorScheme == ui::ColorScheme::dark;
    // Dark appearance adds the highlight stroke below the outline. Strokes are listed in drawing
    // order, so the highlight is at the front and the outline at the back.
    ASSERT_EQ(strokes.size(), isDark ? 2u : 1u);
    if (isDark) {
        // White at 10 % at the top fading to nothing by the middle.
        const ui::Paint& highlight = strokes.front()->paint;
        ASSERT_EQ(highlight.kind, ui::Paint::Kind::linearGradient);
        EXPECT_NEAR(highlight.stops.front().color.opacity, 0.1, 1e-6);
        EXPECT_EQ(highlight.stops.back().color.opacity, 0);
        EXPECT_EQ(highlight.end.y, 50);  // the centre of the 40-point row at y 30
    }
    const ui::display::StrokePath& outline = *strokes.back();
    // The separator is opaque in the palette, so the stroke's opacity equals the factor from the
    // modifier. It is compared with a tolerance because of rounding.
    EXPECT_NEAR(outline.paint.color.opacity, example.outlineOpacity, 1e-6);
    EXPECT_EQ(outline.style.lineWidth, example.outlineWidth);

    // Collects visible shadows only. The modifier also emits shadows with zero opacity, such as
    // the lift of a flat card, and these must not count.
    std::vector<ui::display::Shadow> shadows;
    for (const auto* layer : list.all<ui::display::PushLayer>())
        if (layer->shadow && layer->shadow->color.opacity > 0) shadows.push_back(*layer->shadow);
    std::vector<ui::display::Shadow> expected;
    // The lift shadow is expected first: it is applied last in the modifier, so its layer encloses
    // that of the contact shadow and is pushed before it.
    if (example.liftShadow > 0) expected.push_back({ui::ResolvedColor{0, 0, 0, float(example.liftShadow)}, 18, 0, 8});
    if (example.contactShadow > 0)
        expected.push_back({ui::ResolvedColor{0, 0, 0, float(example.contactShadow)}, 1.5, 0, 1});
    EXPECT_EQ(shadows, expected);
}

// The two increased contrast cases show that contrast changes the outline alone. The raised light
// card keeps shadows of 0.07 and 0.11, and the flat dark one still has none, although both get an
// outline of 1.0 at 1.5 points.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueSurface,
    testing::Values(OpaqueCase{"darkResting", ui::ColorScheme::dark, ui::ColorSchemeContrast::standard,
                               PelyxSurfaceElevation::flat, 0.9, 1, 0, 0},
                    OpaqueCase{"lightResting", ui::ColorScheme::light, ui::ColorSchemeContrast::standard,
                               PelyxSurfaceElevation::flat, 0.75, 1, 0.045, 0},
                    OpaqueCase{"lightElevated", ui::ColorScheme::light, ui::ColorSchemeContrast::standard,
                               PelyxSurfaceElevation::raised, 0.7, 0.5, 0.07, 0.11},
                    OpaqueCase{"darkElevated", ui::ColorScheme::dark, ui::ColorSchemeContrast::standard,
                               PelyxSurfaceElevation::raised, 0.7, 0.5, 0.35, 0.45},
                    OpaqueCase{"increasedContrastElevated", ui::ColorScheme::light, ui::ColorSchemeContrast::increased,
                               PelyxSurfaceElevation::raised, 1.0, 1.5, 0.07, 0.11},
                    OpaqueCase{"increasedContrastDark", ui::ColorScheme::dark, ui::ColorSchemeContrast::increased,
                               PelyxSurfaceElevation::flat, 1.0, 1.5, 0, 0}),
    [](const testing::TestParamInfo<OpaqueCase>& info) { return info.param.name; });

TEST(PelyxSurface, PadsByTheDensityScaledStepInA22PointRoundedRectangle) {
    PelyxTheme comfortable = paletteTheme();
    // A density that scales the spacing, so that unscaled padding of 16 would fail the size check.
    comfortable.density = PelyxDensity::comfortable;
    // No shape is passed, which selects the constructor with the default rounded rectangle.
    const ui::View view =
        PelyxSurface(PelyxSurfaceStyle::standard(), PelyxSpacingStep::md, ui::Text("ab").frame(40, 20))
            .modifier(pelyxTheme(comfortable));
    const ui::DisplayList list = drawn(view);
    ASSERT_EQ(list.all<ui::display::GlassRegion>().size(), 1u);
    // The glass region carries the shape as laid out, so its size is the content plus the padding
    // on both sides: 40 + 38 = 78 by 20 + 38 = 58.
    const ui::Path& shape = list.all<ui::display::GlassRegion>().front()->shape;
    // md is 16 x 1.2 = 19.2, rounded to 19 on each side.
    EXPECT_EQ(shape.primitiveRect().size, (ui::Size{40 + 2 * 19, 20 + 2 * 19}));
    EXPECT_EQ(shape.primitive(), ui::Path::Primitive::roundedRect);
    EXPECT_EQ(shape.primitiveRadii()[0], 22);
    EXPECT_EQ(shape.primitiveCornerStyle(), ui::RoundedCornerStyle::continuous);
}

}  // namespace
