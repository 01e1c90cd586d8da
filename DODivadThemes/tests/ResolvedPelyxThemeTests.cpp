/*
 * Checks how a theme's tokens become drawable colours, label colours, animations, fonts, shapes
 * and a glass tint, and how platform colours are read back as plain values. A typical test builds
 * a small PelyxTheme, changes one group of tokens, passes it through resolved() and compares the
 * result with an expected ui value. A role's colour has two sources, the palette of the current
 * scheme or the role's system colour, and several tests cover both. Label and animation rules run
 * as parameterised cases, one table row per case. The tests share no mutable state, so they can
 * run in any order.
 */
#include "DODivadThemes/ResolvedPelyxTheme.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxFontTokens.h"
#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeResolver.h"
#include "Platform/UI/Environment.h"

namespace {

// The dark label colour the label tests expect. Its relative luminance is about 0.0035, so a fill
// of luminance L contrasts with it by (L + 0.05) / 0.0535.
const ui::Color nearBlack(11 / 255.0, 11 / 255.0, 15 / 255.0);

// Resolves for macOS in light mode with standard contrast unless told otherwise. Contrast comes
// before scheme here, the reverse of the constructor's order, so a test of dark mode has to spell
// out the contrast too.
ResolvedPelyxTheme resolved(const PelyxTheme& theme,
                            ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard,
                            ui::ColorScheme scheme = ui::ColorScheme::light) {
    return ResolvedPelyxTheme(theme, scheme, contrast, PelyxPlatform::macOS);
}

// Fills the light palette alone. The dark one stays as the constructor left it, which the dark
// mode check further down relies on.
PelyxTheme themeWithLight(PelyxPalette light) {
    PelyxTheme theme("probe", "Probe");
    theme.light = std::move(light);
    return theme;
}

// With no palette entry, rgba() has no value to give while color() still answers, so callers of
// rgba() must handle the empty case. A new role needs a row in this table, as nothing here walks
// the enum.
TEST(ResolvedPelyxTheme, EmptyPalettesDrawEveryRoleWithItsSystemColour) {
    const ResolvedPelyxTheme theme = resolved(PelyxTheme::system());
    const std::pair<PelyxColorToken, ui::Color> table[] = {
        {PelyxColorToken::primary, ui::Color::accentColor},
        {PelyxColorToken::secondary, ui::Color::secondary},
        {PelyxColorToken::accent, ui::Color::accentColor},
        {PelyxColorToken::destructive, ui::Color::red},
        {PelyxColorToken::success, ui::Color::green},
        {PelyxColorToken::warning, ui::Color::orange},
        {PelyxColorToken::background, ui::Color::windowBackground},
        {PelyxColorToken::surface, ui::Color::controlBackground},
        {PelyxColorToken::textPrimary, ui::Color::primary},
        {PelyxColorToken::textSecondary, ui::Color::secondary},
        {PelyxColorToken::separator, ui::Color::separator},
        {PelyxColorToken::focusRing, ui::Color::accentColor},
    };
    for (const auto& [role, system] : table) {
        // Adds the role's name to a failure message; without it a failing row could not be told
        // from the others.
        SCOPED_TRACE(rawValue(role));
        EXPECT_FALSE(theme.rgba(role));
        EXPECT_EQ(theme.color(role), system);
        EXPECT_EQ(theme.systemColor(role), system);
        // The resolved theme and the free-standing lookup must agree, so the two cannot drift
        // apart in their role mapping.
        EXPECT_EQ(PelyxSystemColors::color(role), system);
    }
}

TEST(ResolvedPelyxTheme, PaletteColoursAreDrawnInSRGBWithTheirAlpha) {
    const PelyxRGBA violet(0.4, 0.2, 0.8, 0.5);
    const ResolvedPelyxTheme theme = resolved(themeWithLight({{PelyxColorToken::accent, violet}}));
    EXPECT_EQ(theme.rgba(PelyxColorToken::accent), violet);
    // The alpha of 0.5 must reach the platform colour as a component of its own, not blended into
    // red, green and blue.
    EXPECT_EQ(theme.color(PelyxColorToken::accent), ui::Color(0.4, 0.2, 0.8, 0.5));
    // The dark palette is empty: the same theme in dark mode is on system colours.
    EXPECT_EQ(resolved(themeWithLight({{PelyxColorToken::accent, violet}}), ui::ColorSchemeContrast::standard,
                       ui::ColorScheme::dark)
                  .color(PelyxColorToken::accent),
              ui::Color::accentColor);
}

// The swap depends on two things at once: increased contrast and a primary text colour in the
// palette. Each is taken away in turn below to show that the roles then keep their own colours.
TEST(ResolvedPelyxTheme, IncreasedContrastDrawsSecondaryTextAndSeparatorsInThePrimaryTextColour) {
    const PelyxRGBA text = PelyxRGBA::fromRgb(0x111111);
    const PelyxRGBA secondaryText = PelyxRGBA::fromRgb(0x777777);
    const PelyxRGBA separator = PelyxRGBA::fromRgb(0xCCCCCC);
    const auto both = themeWithLight({{PelyxColorToken::textPrimary, text},
                                      {PelyxColorToken::textSecondary, secondaryText},
                                      {PelyxColorToken::separator, separator}});
    const ResolvedPelyxTheme increased = resolved(both, ui::ColorSchemeContrast::increased);
    // Checked through rgba(), so the swap already shows in the plain value and not just in the
    // drawn colour.
    EXPECT_EQ(increased.rgba(PelyxColorToken::textSecondary), text);
    EXPECT_EQ(increased.rgba(PelyxColorToken::separator), text);
    // Same palette at standard contrast: 0x777777 stays 0x777777.
    EXPECT_EQ(resolved(both).rgba(PelyxColorToken::textSecondary), secondaryText);

    // Without a primary text colour the roles keep their own, or their own system colour.
    const ResolvedPelyxTheme lacking =
        resolved(themeWithLight({{PelyxColorToken::separator, separator}}), ui::ColorSchemeContrast::increased);
    EXPECT_EQ(lacking.rgba(PelyxColorToken::separator), separator);
    EXPECT_EQ(lacking.color(PelyxColorToken::textSecondary), ui::Color::secondary);
}

// One fill and the label it should get. The name becomes the last part of the test's name, so
// GoogleTest needs it to be unique and made of letters, digits or underscores.
struct LabelCase {
    const char* name;
    PelyxRGBA fill;
    bool isNearBlack;
};

// Empty because the cases need no set-up; it gives TEST_P a parameter type and a suite name to
// instantiate.
class LabelOnPaletteFill : public testing::TestWithParam<LabelCase> {};

// The label is chosen by comparing two contrast ratios, not by a fixed brightness limit. For
// 0x808080 the luminance is about 0.216: white gives 1.05 / 0.266 = 3.95 and near-black 0.266 /
// 0.0535 = 4.97, so near-black wins.
TEST_P(LabelOnPaletteFill, PicksWhicheverOfWhiteAndNearBlackContrastsMore) {
    const LabelCase& example = GetParam();
    const ResolvedPelyxTheme theme = resolved(themeWithLight({{PelyxColorToken::primary, example.fill}}));
    EXPECT_EQ(theme.labelColor(PelyxColorToken::primary), example.isNearBlack ? nearBlack : ui::Color::white);
}

// The two greys lie on either side of the point where the better label changes, so a small shift
// in the luminance formula or in the near-black colour can flip one of them.
INSTANTIATE_TEST_SUITE_P(Cases, LabelOnPaletteFill,
                         testing::Values(LabelCase{"white", PelyxRGBA::white, true},
                                         LabelCase{"black", PelyxRGBA::black, false},
                                         // 4.54 for white against 4.33 for near-black.
                                         LabelCase{"grey118", PelyxRGBA::fromRgb(0x767676), false},
                                         // 3.95 for white against 4.97 for near-black.
                                         LabelCase{"grey128", PelyxRGBA::fromRgb(0x808080), true},
                                         // The fill's alpha is not composited over anything.
                                         LabelCase{"transparentWhite", PelyxRGBA(1, 1, 1, 0), true}),
                         [](const testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

// A system colour has no plain value here to compute contrast from, so the label depends on
// whether the role is in a set handed to the theme.
TEST(ResolvedPelyxTheme, LabelOnASystemColourFollowsTheDarkLabelSet) {
    ResolvedPelyxTheme theme = resolved(PelyxTheme::system());
    // The public constructor knows no system colours: white everywhere.
    EXPECT_TRUE(theme.systemRolesNeedingDarkLabel().empty());
    EXPECT_EQ(theme.labelColor(PelyxColorToken::primary), ui::Color::white);
    // Only primary is put in the set, so warning below must stay white.
    theme.setSystemRolesNeedingDarkLabel({PelyxColorToken::primary});
    EXPECT_EQ(theme.labelColor(PelyxColorToken::primary), nearBlack);
    EXPECT_EQ(theme.labelColor(PelyxColorToken::warning), ui::Color::white);
    // Both sides come from the same system theme and differ in the set alone, which shows that the
    // set counts in equality.
    EXPECT_NE(theme, resolved(PelyxTheme::system()));
}

// One motion setting and the exact animation it should give. The name has the same limits as in
// LabelCase.
struct AnimationCase {
    const char* name;
    PelyxMotionStyle style;
    PelyxMotionSpeed speed;
    bool reduceMotion;
    ui::Animation expected;
};

class ThemeAnimation : public testing::TestWithParam<AnimationCase> {};

// Only the style is set, so the durations are the theme's defaults: 0.15, 0.25 and 0.4 seconds for
// fast, standard and slow.
TEST_P(ThemeAnimation, IsASpringOrUnderReduceMotionAShortEase) {
    const AnimationCase& example = GetParam();
    PelyxTheme theme("probe", "Probe");
    theme.motion.style = example.style;
    EXPECT_EQ(resolved(theme).animation(example.speed, example.reduceMotion), example.expected);
}

// Under reduced motion the style drops out and the duration is at most 0.2: slow goes from 0.4 to
// 0.2, while fast stays at 0.15. Otherwise the spring takes the full duration first, then a value
// set by the style: 0.7 for bouncy, 0.85 for snappy, 1.0 for smooth.
INSTANTIATE_TEST_SUITE_P(Cases, ThemeAnimation,
                         testing::Values(AnimationCase{"slowReducedIsCappedAt200ms", PelyxMotionStyle::bouncy,
                                                       PelyxMotionSpeed::slow, true, ui::Animation::easeInOut(0.2)},
                                         AnimationCase{"fastReducedKeepsItsDuration", PelyxMotionStyle::smooth,
                                                       PelyxMotionSpeed::fast, true, ui::Animation::easeInOut(0.15)},
                                         AnimationCase{"bouncy", PelyxMotionStyle::bouncy, PelyxMotionSpeed::standard,
                                                       false, ui::Animation::spring(0.25, 0.7, 0)},
                                         AnimationCase{"snappy", PelyxMotionStyle::snappy, PelyxMotionSpeed::slow,
                                                       false, ui::Animation::spring(0.4, 0.85, 0)},
                                         AnimationCase{"smooth", PelyxMotionStyle::smooth, PelyxMotionSpeed::fast,
                                                       false, ui::Animation::spring(0.15, 1.0, 0)}),
                         [](const testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

TEST(ResolvedPelyxTheme, FontsTakeTheTextStyleOfTheirRoleWithTheThemesDesignAndWeights) {
    PelyxTheme theme("probe", "Probe");
    // Two different weights are given so that a mix-up shows: title and monospacedValue below take
    // the first, bold, and caption takes the second, medium.
    theme.typography = {PelyxFontDesign::rounded, PelyxFontWeight::bold, PelyxFontWeight::medium};
    const ResolvedPelyxTheme resolvedTheme = resolved(theme);
    // The role and the platform style do not share a name here: the title role uses title2, while
    // the platform's title style goes to monospacedValue.
    EXPECT_EQ(resolvedTheme.font(PelyxTextRole::title),
              ui::Font::textStyle(ui::TextStyle::title2, ui::FontDesign::rounded, ui::FontWeight::bold));
    EXPECT_EQ(resolvedTheme.font(PelyxTextRole::caption),
              ui::Font::textStyle(ui::TextStyle::caption, ui::FontDesign::rounded, ui::FontWeight::medium));
    EXPECT_EQ(
        resolvedTheme.font(PelyxTextRole::monospacedValue),
        ui::Font::textStyle(ui::TextStyle::title, ui::FontDesign::rounded, ui::FontWeight::bold).monospacedDigit());
    // Text styles follow the user's text size.
    const ui::ResolvedFont atLarge = resolvedTheme.font(PelyxTextRole::body).resolve(ui::DynamicTypeSize::large);
    const ui::ResolvedFont atXxxLarge = resolvedTheme.font(PelyxTextRole::body).resolve(ui::DynamicTypeSize::xxxLarge);
    // Compares the two sizes with each other instead of naming point sizes, which belong to the
    // platform.
    EXPECT_GT(atXxxLarge.pointSize, atLarge.pointSize);
}

// The mapping is checked value by value because the token enums and the platform enums are
// separate types; a new design or weight needs a line here.
TEST(PelyxFontTokens, MapDesignsAndWeightsToThePlatformsOfTheSameName) {
    EXPECT_EQ(fontDesign(PelyxFontDesign::default_), ui::FontDesign::default_);
    EXPECT_EQ(fontDesign(PelyxFontDesign::rounded), ui::FontDesign::rounded);
    EXPECT_EQ(fontDesign(PelyxFontDesign::serif), ui::FontDesign::serif);
    EXPECT_EQ(fontDesign(PelyxFontDesign::monospaced), ui::FontDesign::monospaced);
    EXPECT_EQ(fontWeight(PelyxFontWeight::regular), ui::FontWeight::regular);
    EXPECT_EQ(fontWeight(PelyxFontWeight::medium), ui::FontWeight::medium);
    EXPECT_EQ(fontWeight(PelyxFontWeight::semibold), ui::FontWeight::semibold);
    EXPECT_EQ(fontWeight(PelyxFontWeight::bold), ui::FontWeight::bold);
}

// The radius is picked by pointer to member. Compact density is set, yet the radii must come out
// as the plain 22 and 8.
TEST(ResolvedPelyxTheme, ShapesUseTheThemesRadiusUnscaledWithContinuousCorners) {
    PelyxTheme theme("probe", "Probe");
    theme.density = PelyxDensity::compact;
    EXPECT_EQ(resolved(theme).shape(&PelyxRadii::large), ui::RoundedRectangle(22, ui::RoundedCornerStyle::continuous));
    EXPECT_EQ(resolved(theme).shape(&PelyxRadii::small), ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous));
}

TEST(ResolvedPelyxTheme, MaterialTintIsTheTintRolesColour) {
    PelyxTheme theme("probe", "Probe");
    // A new theme names no tint role, and the result is then empty, not a clear colour.
    EXPECT_FALSE(resolved(theme).materialTint());
    theme.glass.tint = PelyxColorToken::accent;
    // The tint goes through the same lookup as other roles: accent has no palette entry yet, so
    // its system colour is used until the next step stores red.
    EXPECT_EQ(resolved(theme).materialTint(), ui::Color::accentColor);
    theme.light.set(PelyxColorToken::accent, PelyxRGBA::fromRgb(0xFF0000));
    EXPECT_EQ(resolved(theme).materialTint(), ui::Color(1, 0, 0));
}

TEST(PelyxThemeResolver, ReadsAColourResolvedInAnEnvironmentAsClampedSRGB) {
    ui::EnvironmentValues dark;
    dark.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
    // System colours depend on the environment they are resolved in; this hex text is the dark
    // mode red, so the scheme set above matters.
    EXPECT_EQ(PelyxThemeResolver::rgba(ui::Color::red, dark).hexString(), "#FF453A");
    // A round trip from plain value to platform colour and back must keep all four components,
    // alpha included, because PelyxRGBA compares them exactly.
    EXPECT_EQ(PelyxThemeResolver::rgba(PelyxThemeResolver::color(PelyxRGBA(0.25, 0.5, 0.75, 0.5)), dark),
              PelyxRGBA(0.25, 0.5, 0.75, 0.5));
    // Extended-range components are clamped into 0...1.
    EXPECT_EQ(PelyxThemeResolver::rgba(ui::Color(1.4, -0.2, 0.5), dark), PelyxRGBA(1, 0, 0.5, 1));
}

}  // namespace
