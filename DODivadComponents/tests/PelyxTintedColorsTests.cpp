/*
 * Checks how a tint, a surface and a text colour become a readable background, foreground and
 * accent, and how those reach the screen. The colour arithmetic is tested first on plain RGBA
 * values. Swatches are then compared with that arithmetic when the theme's palette has the needed
 * colours, and with the fallback when it lacks one. Last, icon tiles are hosted and their drawn
 * shapes and colours are read back from the display list.
 */
#include "DODivadComponents/PelyxTintedColors.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "DODivadComponents/PelyxTintedSwatch.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "DODivadThemes/PelyxThemeResolver.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/UI.h"

namespace {

// A near-white surface, a near-black text colour and a mid green tint, shared by the tests below.
// Paper and ink also trade places as the surface, to test text on both light and dark backgrounds.
const PelyxRGBA paper = PelyxRGBA::fromRgb(0xF4F4F6);
const PelyxRGBA ink = PelyxRGBA::fromRgb(0x1A1A1F);
const PelyxRGBA green = PelyxRGBA::fromRgb(0x1E9E50);

// The raw value must survive a round trip, since it is looked up by exact text: "Critical" with a
// capital is not found. Neutral is the one tone without a colour role, which is why the icon tile
// needs separate greys for it.
TEST(PelyxBadgeTone, EachToneHasItsRoleSymbolAndRawValue) {
    struct Row {
        PelyxBadgeTone tone;
        std::optional<PelyxColorToken> role;
        std::string_view symbol;
        std::string_view raw;
    };
    const Row table[] = {
        {PelyxBadgeTone::neutral, std::nullopt, "circle.fill", "neutral"},
        {PelyxBadgeTone::accent, PelyxColorToken::accent, "info.circle.fill", "accent"},
        {PelyxBadgeTone::success, PelyxColorToken::success, "checkmark.circle.fill", "success"},
        {PelyxBadgeTone::warning, PelyxColorToken::warning, "exclamationmark.triangle.fill", "warning"},
        {PelyxBadgeTone::critical, PelyxColorToken::destructive, "xmark.octagon.fill", "critical"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(role(row.tone), row.role);
        EXPECT_EQ(systemImage(row.tone), row.symbol);
        EXPECT_EQ(rawValue(row.tone), row.raw);
        EXPECT_EQ(fromRawValue<PelyxBadgeTone>(row.raw), row.tone);
    }
    EXPECT_FALSE(fromRawValue<PelyxBadgeTone>("Critical"));
}

// Intensity is the share of tint in the mix: 0 gives the surface, 1 the tint. Values outside that
// range are clamped, so -0.5 acts as 0 and 3 as 1, while NaN counts as 0 and leaves the surface
// untinted.
TEST(PelyxTintedColors, IntensityIsClampedBetweenSurfaceAndTint) {
    const struct {
        double intensity;
        PelyxRGBA background;
    } table[] = {
        {0, paper}, {-0.5, paper}, {std::numeric_limits<double>::quiet_NaN(), paper},
        {1, green}, {3, green},    {0.5, paper.mixed(green, 0.5)},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.intensity);
        // Hex strings are compared so that differences too small to change a hex digit do not fail
        // the test.
        EXPECT_EQ(PelyxTintedColors(green, paper, ink, row.intensity).background.hexString(),
                  row.background.hexString());
    }
}

// Intensity 0 returns the surface itself, which makes the treatment of its alpha visible. For
// 0.999, 0.999 × 255 is about 254.7 and rounds to 255, so the stored alpha is kept; 0.5 gives
// 127.5 and is replaced by full opacity.
TEST(PelyxTintedColors, OnlyASurfaceThatIsNotAlreadyOpaqueIsMadeOpaque) {
    // An alpha that rounds to 255 is used as it is; a translucent surface is made opaque.
    EXPECT_EQ(PelyxTintedColors(green, paper.withAlpha(0.999), ink, 0).background, paper.withAlpha(0.999));
    EXPECT_EQ(PelyxTintedColors(green, paper.withAlpha(0.5), ink, 0).background, paper);
    // Tint and text are always taken opaque.
    EXPECT_EQ(PelyxTintedColors(green.withAlpha(0.2), paper, ink, 1).background.hexString(), green.hexString());
    EXPECT_EQ(PelyxTintedColors(green, paper, ink.withAlpha(0.3), 0.14).foreground, ink);
}

// Text is kept when it is readable on the mixed background and otherwise replaced. By the WCAG
// formula the light grey has only about 2:1 against paper, so black takes over, but about 8:1
// against ink, so it stays. The dark 0x303030 has about 1.3:1 against ink and gives way to white.
TEST(PelyxTintedColors, ReplacesUnreadableTextWithWhiteOrBlack) {
    const PelyxRGBA lightGrey = PelyxRGBA::fromRgb(0xB0B0B0);
    EXPECT_EQ(PelyxTintedColors(green, paper, lightGrey, 0.14).foreground, PelyxRGBA::black);
    EXPECT_EQ(PelyxTintedColors(green, ink, lightGrey.withAlpha(1), 0.14).foreground, lightGrey);
    EXPECT_EQ(PelyxTintedColors(green, ink, PelyxRGBA::fromRgb(0x303030), 0.14).foreground, PelyxRGBA::white);
}

TEST(PelyxTintedColors, ReadableForegroundKeepsAColourExactlyAtTheMinimum) {
    const PelyxRGBA grey = PelyxRGBA::fromRgb(0x767676);
    // The minimum is taken from the colour's own ratio, so the first check sits exactly on the
    // limit and proves that the comparison is inclusive. Raising the limit by 0.01 is enough to
    // lose the grey.
    const double ratio = grey.contrastRatio(paper);
    EXPECT_EQ(PelyxTintedColors::readableForeground(grey, paper, ratio), grey);
    EXPECT_EQ(PelyxTintedColors::readableForeground(grey, paper, ratio + 0.01), PelyxRGBA::black);
    // 21:1 is the highest ratio there is, reached by black on white alone. White on ink comes to
    // about 17:1 and is still returned, so a minimum that cannot be met gives a usable colour and
    // not a failure.
    EXPECT_EQ(PelyxTintedColors::readableForeground(grey, ink, 21), PelyxRGBA::white);
}

TEST(PelyxTintedColors, AccentIsTheTintOnlyWhereItStandsOut) {
    // A deep green reaches 3:1 on a faint tint of paper; a pale mint does not.
    const PelyxRGBA deepGreen = PelyxRGBA::fromRgb(0x167A3E);
    const PelyxTintedColors strong(deepGreen, paper, ink, 0.14);
    EXPECT_GE(deepGreen.contrastRatio(strong.background), 3.0);
    EXPECT_EQ(strong.accent, deepGreen);
    // The mint is nearly as light as the background it tints, so the accent falls back to the
    // foreground, which has already been made readable.
    const PelyxTintedColors pale(PelyxRGBA::fromRgb(0xA8F0C8), paper, ink, 0.14);
    EXPECT_EQ(pale.accent, pale.foreground);
}

// Puts the same palette in both schemes, so a result cannot depend on which one is picked. The
// copy into light must come before the move into dark, or light would be assigned from a
// moved-from palette.
PelyxTheme paletteOnly(PelyxPalette palette) {
    PelyxTheme theme("swatch", "Swatch");
    theme.light = palette;
    theme.dark = std::move(palette);
    return theme;
}

// Fixes the scheme to light and the platform to macOS; contrast is the one setting a test varies.
ResolvedPelyxTheme resolveTheme(const PelyxTheme& theme,
                                ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard) {
    return ResolvedPelyxTheme(theme, ui::ColorScheme::light, contrast, PelyxPlatform::macOS);
}

// Resolves a colour to its components, so that colours built in different ways can be compared by
// the value they show.
ui::ResolvedColor inLight(const ui::Color& color) { return color.resolve(ui::ColorScheme::light); }

// With tint, surface and text all in the palette, the swatch must give exactly the RGBA results,
// converted to platform colours.
TEST(PelyxTintedSwatch, OnACompletePaletteIsTheTintedColoursInSRGB) {
    const auto theme = resolveTheme(paletteOnly(
        {{PelyxColorToken::success, green}, {PelyxColorToken::surface, paper}, {PelyxColorToken::textPrimary, ink}}));
    const PelyxTintedSwatch swatch(PelyxColorToken::success, theme, 0.2);
    const PelyxTintedColors expected(green, paper, ink, 0.2);
    EXPECT_EQ(swatch.background, PelyxThemeResolver::color(expected.background));
    EXPECT_EQ(swatch.foreground, PelyxThemeResolver::color(expected.foreground));
    EXPECT_EQ(swatch.accent, PelyxThemeResolver::color(expected.accent));
}

// Without a palette text colour there is no RGBA value to measure contrast against. The swatch
// then mixes the surface with 0.2 of the tint in perceptual space, and takes the platform's
// primary colour as text and the unchanged tint as accent.
TEST(PelyxTintedSwatch, FallsBackToPerceptualMixingWhenThePaletteLacksSurfaceOrText) {
    // The role has a colour, but the text colour is the system's.
    const auto theme =
        resolveTheme(paletteOnly({{PelyxColorToken::success, green}, {PelyxColorToken::surface, paper}}));
    const PelyxTintedSwatch swatch(PelyxColorToken::success, theme, 0.2);
    const ui::Color tint = PelyxThemeResolver::color(green);
    EXPECT_EQ(inLight(swatch.background),
              inLight(PelyxThemeResolver::color(paper).mix(tint, 0.2, ui::ColorMixSpace::perceptual)));
    EXPECT_EQ(swatch.foreground, ui::Color::primary);
    EXPECT_EQ(swatch.accent, tint);
}

// The expected colours use ink as both tint and text: under increased contrast the separator's own
// light grey is not used for the tint.
TEST(PelyxTintedSwatch, SeparatorUnderIncreasedContrastIsTintedWithThePrimaryText) {
    const auto palette = paletteOnly({{PelyxColorToken::separator, PelyxRGBA::fromRgb(0xD0D0D0)},
                                      {PelyxColorToken::surface, paper},
                                      {PelyxColorToken::textPrimary, ink}});
    const PelyxTintedSwatch swatch(PelyxColorToken::separator,
                                   resolveTheme(palette, ui::ColorSchemeContrast::increased), 0.3);
    EXPECT_EQ(swatch.background, PelyxThemeResolver::color(PelyxTintedColors(ink, paper, ink, 0.3).background));
}

// The bright yellow fill comes from the palette, so solid must agree with the theme's own label
// colour, which here is the near-black one.
TEST(PelyxTintedSwatch, SolidLabelOnAPaletteColourIsTheThemesLabel) {
    const auto theme = resolveTheme(paletteOnly({{PelyxColorToken::warning, PelyxRGBA::fromRgb(0xFFD60A)}}));
    const ui::EnvironmentValues environment;
    const auto solid = PelyxTintedSwatch::solid(PelyxColorToken::warning, theme, environment);
    EXPECT_EQ(solid.fill, ui::Color::fromHex(0xFFD60A));
    EXPECT_EQ(solid.label, theme.labelColor(PelyxColorToken::warning));
    EXPECT_EQ(solid.label, PelyxThemeResolver::color(ResolvedPelyxTheme::nearBlackLabel));
}

TEST(PelyxTintedSwatch, SolidLabelOnASystemColourIsDecidedFromTheResolvedFill) {
    // The public constructor knows no system colour wants a dark label; solid resolves the fill itself.
    const auto theme = resolveTheme(PelyxTheme::system());
    const ui::EnvironmentValues light;
    EXPECT_EQ(PelyxTintedSwatch::solid(PelyxColorToken::warning, theme, light).label,
              PelyxThemeResolver::color(ResolvedPelyxTheme::nearBlackLabel));
    // The secondary label colour is black at half opacity: the opacity is ignored.
    EXPECT_EQ(PelyxTintedSwatch::solid(PelyxColorToken::secondary, theme, light).label, ui::Color::white);
}

// Sizes below 16 are raised to it, and NaN and infinity also end at 16, not at some large size.
// Glyph and corner follow the corrected side: 16 gives a 7.36-point glyph and a 4.8-point radius,
// 40 gives 18.4 and 12.
TEST(PelyxIconTile, KeepsAtLeastSixteenPointsAndScalesGlyphAndCorner) {
    const struct {
        double size;
        double side;
    } table[] = {{10, 16},
                 {std::numeric_limits<double>::quiet_NaN(), 16},
                 {std::numeric_limits<double>::infinity(), 16},
                 {40, 40}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.size);
        const auto shown = kit_test::host(PelyxIconTile("bolt.fill", PelyxBadgeTone::warning, row.size));
        const ui::DisplayList& list = shown->displayList();
        // Exactly one symbol must be drawn before front() is used, because front() on an empty
        // vector is undefined. The fill path is guarded in the same way below.
        ASSERT_EQ(list.all<ui::display::DrawSymbol>().size(), 1u);
        const auto& symbol = *list.all<ui::display::DrawSymbol>().front();
        EXPECT_EQ(symbol.name, "bolt.fill");
        EXPECT_NEAR(symbol.font.pointSize, 0.46 * row.side, 1e-9);
        EXPECT_EQ(symbol.font.weight, 600);
        ASSERT_EQ(list.all<ui::display::FillPath>().size(), 1u);
        const ui::Path& tile = list.all<ui::display::FillPath>().front()->path;
        EXPECT_EQ(tile.primitiveRect().size, (ui::Size{row.side, row.side}));
        EXPECT_NEAR(tile.primitiveRadii()[0], 0.3 * row.side, 1e-9);
        EXPECT_EQ(tile.primitiveCornerStyle(), ui::RoundedCornerStyle::continuous);
    }
}

TEST(PelyxIconTile, ColoursComeFromTheTonesSwatchOrTheNeutralGreys) {
    const PelyxTheme theme = kit_test::paletteTheme();
    // Returns the tile's fill colour and its glyph colour, read from what was drawn, for one tone.
    const auto colours = [&](PelyxBadgeTone tone) {
        const auto shown = kit_test::host(PelyxIconTile("star.fill", tone, 32), {.theme = theme});
        const ui::DisplayList& list = shown->displayList();
        return std::pair{list.all<ui::display::FillPath>().front()->paint.color,
                         list.all<ui::display::DrawSymbol>().front()->primary.color};
    };
    const ResolvedPelyxTheme resolvedTheme = resolveTheme(theme);
    // 0.16 is the intensity the tile is expected to use; the two must change together or this
    // comparison fails.
    const PelyxTintedSwatch success(PelyxColorToken::success, resolvedTheme, 0.16);
    EXPECT_EQ(colours(PelyxBadgeTone::success), std::pair(inLight(success.background), inLight(success.accent)));
    // Neutral has no role and so no swatch: the tile is the primary text colour at 8 percent
    // opacity, with the glyph in the secondary text colour.
    EXPECT_EQ(colours(PelyxBadgeTone::neutral),
              std::pair(inLight(resolvedTheme.color(PelyxColorToken::textPrimary).opacity(0.08)),
                        inLight(resolvedTheme.color(PelyxColorToken::textSecondary))));
}

TEST(PelyxIconTile, IsHiddenFromAccessibility) {
    const auto shown =
        kit_test::host(ui::HStack({PelyxIconTile("bolt.fill", PelyxBadgeTone::accent, 24), ui::Text("Power")})
                           .accessibilityElement(ui::AccessibilityChildBehavior::combine));
    // Combining merges what the children expose, so a tile that was not hidden could add its
    // symbol's name to the row. The dump must hold no trace of it.
    EXPECT_EQ(shown->accessibilityTree().dump().find("bolt"), std::string::npos);
}

}  // namespace
