/*
 * Checks styles and tints as plain values, without rendering. A theme is resolved directly for
 * light appearance and standard contrast, then styles are turned into glass and tints into
 * colours, and the results are compared for equality. Themes with and without a material tint show
 * which part comes from the style and which from the theme.
 */
#include "DODivadEffects/PelyxSurfaceStyle.h"

#include <gtest/gtest.h>

#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace {

ResolvedPelyxTheme resolved(const PelyxTheme& theme) {
    return ResolvedPelyxTheme(theme, ui::ColorScheme::light, ui::ColorSchemeContrast::standard, PelyxPlatform::macOS);
}

// Builds a theme whose glass has the given variant and tint. Only accent and success get palette
// colours, so other roles fall back to the system's.
PelyxTheme themeWithMaterial(PelyxVariant variant, std::optional<PelyxColorToken> tint) {
    PelyxTheme theme("glassy", "Glassy");
    theme.glass = {variant, tint};
    theme.light.set(PelyxColorToken::accent, PelyxRGBA::fromRgb(0x3366FF));
    theme.light.set(PelyxColorToken::success, PelyxRGBA::fromRgb(0x22AA55));
    return theme;
}

TEST(PelyxSurfaceStyle, StaticStylesHoldTheirVariantTintAndInteractivity) {
    EXPECT_EQ(PelyxSurfaceStyle::standard(), (PelyxSurfaceStyle{std::nullopt, PelyxTint::theme(), false}));
    EXPECT_EQ(PelyxSurfaceStyle::clear(), (PelyxSurfaceStyle{PelyxVariant::clear, PelyxTint::none(), false}));
    EXPECT_EQ(PelyxSurfaceStyle::interactive(), (PelyxSurfaceStyle{std::nullopt, PelyxTint::theme(), true}));
    // Starts from the interactive style so that the comparison shows the flag and the absent
    // variant surviving the change of tint.
    const PelyxSurfaceStyle tinted =
        PelyxSurfaceStyle::interactive().tinted(PelyxTint::token(PelyxColorToken::warning));
    EXPECT_EQ(tinted, (PelyxSurfaceStyle{std::nullopt, PelyxTint::token(PelyxColorToken::warning), true}));
}

TEST(PelyxSurfaceStyle, StandardStyleTakesTheThemesVariantAndTint) {
    const ResolvedPelyxTheme theme = resolved(themeWithMaterial(PelyxVariant::clear, PelyxColorToken::accent));
    EXPECT_EQ(PelyxSurfaceStyle::standard().resolvedMaterial(theme),
              ui::Glass::clear().tint(ui::Color::fromHex(0x3366FF)));
    // Differs from the standard result in the interactive flag alone.
    EXPECT_EQ(PelyxSurfaceStyle::interactive().resolvedMaterial(theme),
              ui::Glass::clear().tint(ui::Color::fromHex(0x3366FF)).interactive());
}

TEST(PelyxSurfaceStyle, ClearStyleIgnoresTheThemesTintAndVariant) {
    // The theme is set to regular glass with an accent tint, the opposite of the style on both
    // counts, so a value leaking in from the theme would break the equality.
    const ResolvedPelyxTheme theme = resolved(themeWithMaterial(PelyxVariant::regular, PelyxColorToken::accent));
    EXPECT_EQ(PelyxSurfaceStyle::clear().resolvedMaterial(theme), ui::Glass::clear());
}

TEST(PelyxSurfaceStyle, StandardStyleOnAnUntintedThemeIsPlainRegularGlass) {
    // The system theme has no material tint, so the theme tint gives nullopt and the glass must
    // equal glass that was not tinted at all.
    EXPECT_EQ(PelyxSurfaceStyle::standard().resolvedMaterial(resolved(PelyxTheme::system())), ui::Glass::regular());
}

TEST(PelyxTint, ResolvesToTheRoleTheGivenColourTheThemesTintOrNothing) {
    const ResolvedPelyxTheme tinted = resolved(themeWithMaterial(PelyxVariant::regular, PelyxColorToken::success));
    const ResolvedPelyxTheme untinted = resolved(PelyxTheme::system());
    EXPECT_EQ(PelyxTint::token(PelyxColorToken::accent).color(tinted), ui::Color::fromHex(0x3366FF));
    // A role without a palette colour is tinted with its system colour.
    EXPECT_EQ(PelyxTint::token(PelyxColorToken::destructive).color(tinted), ui::Color::red);
    // The untinted theme shows that a given colour does not depend on the theme.
    EXPECT_EQ(PelyxTint::color(ui::Color::purple).color(untinted), ui::Color::purple);
    EXPECT_EQ(PelyxTint::theme().color(tinted), ui::Color::fromHex(0x22AA55));
    EXPECT_FALSE(PelyxTint::theme().color(untinted));
    // Asked of the tinted theme on purpose: none() must give no colour even where theme() would
    // give 0x22AA55.
    EXPECT_FALSE(PelyxTint::none().color(tinted));
}

TEST(PelyxTint, EqualityComparesCaseAndPayload) {
    EXPECT_EQ(PelyxTint::token(PelyxColorToken::accent), PelyxTint::token(PelyxColorToken::accent));
    EXPECT_NE(PelyxTint::token(PelyxColorToken::accent), PelyxTint::token(PelyxColorToken::success));
    EXPECT_NE(PelyxTint::color(ui::Color::red), PelyxTint::color(ui::Color::blue));
    // Both carry the same filler role and colour, so the kind alone must tell them apart.
    EXPECT_NE(PelyxTint::theme(), PelyxTint::none());
    // The accessors return a payload when the kind matches; for another kind they give nullopt.
    EXPECT_EQ(PelyxTint::color(ui::Color::red).givenColor(), ui::Color::red);
    EXPECT_EQ(PelyxTint::token(PelyxColorToken::warning).role(), PelyxColorToken::warning);
}

TEST(PelyxRendering, IsOpaqueExactlyUnderReduceTransparency) {
    EXPECT_EQ(pelyxRendering(true), PelyxRendering::opaque);
    EXPECT_EQ(pelyxRendering(false), PelyxRendering::liquidGlass);
}

}  // namespace
