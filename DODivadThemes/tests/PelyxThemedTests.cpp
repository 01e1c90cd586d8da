/*
 * Checks what a component sees when it resolves the theme at its place in the view tree.
 * seenInside wraps a ThemeProbe in the modifiers under test, sets the window's colour scheme and
 * contrast in the environment, updates the host and returns what the probe recorded. The theme and
 * its overrides reach the probe from the outside in, so the nearest one has the last word. The
 * final test calls PelyxThemed::resolve on a bare environment to count system colour lookups.
 */
#include "DODivadThemes/PelyxThemed.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Text.h"

namespace {

// What a component sees where it is drawn: the resolved theme and the colour scheme.
struct Seen {
    // Empty until a probe's body has run. The tests dereference it without a check, so the wrapped
    // view must contain the probe.
    std::optional<ResolvedPelyxTheme> theme;
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
};

struct ThemeProbe : ui::Component<ThemeProbe> {
    // Shared with the test, because body() is const and the host owns the view; writing through
    // the pointer gets the result out.
    std::shared_ptr<Seen> seen;

    ui::View body(ui::Context& cx) const {
        seen->theme = PelyxThemed::resolve(cx);
        seen->colorScheme = cx.environment().get<ui::ColorSchemeKey>();
        return ui::Text("probe");
    }
};

struct Window {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard;
};

// wrap receives the bare probe and returns the tree to host, so the modifiers it adds sit between
// the window's environment and the probe. Window fields that are not given stay light and
// standard.
Seen seenInside(const std::function<ui::View(ui::View)>& wrap, Window window = {}) {
    auto seen = std::make_shared<Seen>();
    ui::TestHost host(wrap(ThemeProbe{.seen = seen}),
                      {.size = {200, 100}, .environment = [window](ui::EnvironmentValues& environment) {
                           environment.set<ui::ColorSchemeKey>(window.colorScheme);
                           environment.set<ui::ColorSchemeContrastKey>(window.contrast);
                       }});
    host.update();
    // Returns a copy, so the result stays usable after the host is gone.
    return *seen;
}

ui::View themed(ui::View content, PelyxTheme theme) { return content.modifier(pelyxTheme(std::move(theme))); }

// The palettes stay empty, so the tests built on this depend only on appearance and density.
PelyxTheme themeWith(PelyxAppearance appearance, PelyxDensity density = PelyxDensity::regular) {
    PelyxTheme theme("probe", "Probe");
    theme.appearance = appearance;
    theme.density = density;
    return theme;
}

TEST(PelyxThemed, WithoutAnyThemeComponentsSeeTheSystemTheme) {
    const Seen seen = seenInside([](ui::View v) { return v; });
    EXPECT_EQ(seen.theme->theme(), PelyxTheme::system());
    EXPECT_FALSE(seen.theme->isDark());
    EXPECT_FALSE(seen.theme->increasedContrast());
    EXPECT_EQ(seen.theme->platform(), PelyxPlatform::macOS);
    // No palette colour is defined for the role, so there is no fixed RGBA value to report.
    EXPECT_FALSE(seen.theme->rgba(PelyxColorToken::primary));
}

struct AppearanceCase {
    const char* name;
    PelyxAppearance appearance;
    ui::ColorScheme window;
    bool isDark;
};

class ThemeAppearance : public testing::TestWithParam<AppearanceCase> {};

// A theme that prefers an appearance forces the colour scheme on its subtree, so the
// platform's colours inside follow the theme, not the window.
TEST_P(ThemeAppearance, DecidesDarknessAndTheSubtreesColourScheme) {
    const AppearanceCase& example = GetParam();
    // The last two cases set theme and window against each other. With system, the window's scheme
    // passes through unchanged.
    const Seen seen = seenInside([&](ui::View v) { return themed(v, themeWith(example.appearance)); },
                                 {.colorScheme = example.window});
    EXPECT_EQ(seen.theme->isDark(), example.isDark);
    EXPECT_EQ(seen.colorScheme, example.isDark ? ui::ColorScheme::dark : ui::ColorScheme::light);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeAppearance,
    testing::Values(AppearanceCase{"systemInLight", PelyxAppearance::system, ui::ColorScheme::light, false},
                    AppearanceCase{"systemInDark", PelyxAppearance::system, ui::ColorScheme::dark, true},
                    AppearanceCase{"darkInLight", PelyxAppearance::dark, ui::ColorScheme::light, true},
                    AppearanceCase{"lightInDark", PelyxAppearance::light, ui::ColorScheme::dark, false}),
    [](const testing::TestParamInfo<AppearanceCase>& info) { return info.param.name; });

TEST(PelyxThemed, IncreasedContrastOfTheWindowIsResolved) {
    const Seen seen = seenInside([](ui::View v) { return v; }, {.contrast = ui::ColorSchemeContrast::increased});
    EXPECT_TRUE(seen.theme->increasedContrast());
}

TEST(PelyxThemed, ScalesSpacingByTheThemesDensityToWholePoints) {
    const auto spacingWith = [](PelyxDensity density) {
        return seenInside([=](ui::View v) { return themed(v, themeWith(PelyxAppearance::system, density)); })
            .theme->spacing()
            .values();
    };
    // The results fit a factor of 0.8 rounded to the nearest whole point: 12 becomes 9.6 and then
    // 10, and 48 becomes 38.4 and then 38.
    EXPECT_EQ(spacingWith(PelyxDensity::compact), (std::array<double, 7>{3, 6, 10, 13, 19, 26, 38}));
    EXPECT_EQ(spacingWith(PelyxDensity::regular), PelyxSpacing::standard.values());
    // Here they fit a factor of 1.2: 4 becomes 4.8 and then 5, and 24 becomes 28.8 and then 29.
    EXPECT_EQ(spacingWith(PelyxDensity::comfortable), (std::array<double, 7>{5, 10, 14, 19, 29, 38, 58}));
}

TEST(PelyxThemed, InnerThemeWinsInsideItsSubtree) {
    // ocean is applied directly to the probe and neon around that, so ocean is the inner theme.
    const Seen seen = seenInside([](ui::View v) { return themed(themed(v, PelyxTheme::ocean()), PelyxTheme::neon()); });
    EXPECT_EQ(seen.theme->theme().id, PelyxTheme::ocean().id);
}

TEST(PelyxThemeOverride, EditsTheInheritedThemeAndAppliesItsAppearance) {
    const Seen seen = seenInside([](ui::View v) {
        // The outer theme forces the light scheme on its subtree. The override must therefore set
        // the scheme again, not just edit the theme, or the probe would see a dark theme in a
        // light scheme. The unchanged identifier shows that the edit started from the inherited
        // theme.
        return themed(
            v.modifier(pelyxThemeOverride([](PelyxTheme& theme) { theme.appearance = PelyxAppearance::dark; })),
            themeWith(PelyxAppearance::light));
    });
    EXPECT_TRUE(seen.theme->isDark());
    EXPECT_EQ(seen.colorScheme, ui::ColorScheme::dark);
    EXPECT_EQ(seen.theme->theme().id, PelyxThemeID("probe"));
}

TEST(PelyxThemeOverride, NestedOverridesApplyOutermostFirst) {
    const Seen seen = seenInside([](ui::View v) {
        const auto inner = pelyxThemeOverride([](PelyxTheme& theme) { theme.name += " inner"; });
        const auto outer = pelyxThemeOverride([](PelyxTheme& theme) { theme.name += " outer"; });
        // The modifier added last is the outermost. "Base" first becomes "Base outer" and then
        // "Base outer inner".
        return themed(v.modifier(inner).modifier(outer), PelyxTheme("base", "Base"));
    });
    EXPECT_EQ(seen.theme->theme().name, "Base outer inner");
}

TEST(PelyxThemed, SecondaryLabelColourWantsADarkLabelOnlyInDarkMode) {
    // The system's secondary label colour is dark on light windows and light on dark ones.
    const auto rolesIn = [](ui::ColorScheme scheme) {
        return seenInside([](ui::View v) { return v; }, {.colorScheme = scheme}).theme->systemRolesNeedingDarkLabel();
    };
    EXPECT_FALSE(rolesIn(ui::ColorScheme::light).contains(PelyxColorToken::secondary));
    EXPECT_TRUE(rolesIn(ui::ColorScheme::dark).contains(PelyxColorToken::secondary));
}

TEST(PelyxThemed, RolesWithAPaletteColourNeverJoinTheDarkLabelSet) {
    PelyxTheme theme("probe", "Probe");
    // The default window is light, so the light palette is the one consulted. White fills call for
    // a dark label, yet the set stays without these roles because it covers system colours only.
    theme.light.set(PelyxColorToken::primary, PelyxRGBA::white);
    theme.light.set(PelyxColorToken::secondary, PelyxRGBA::white);
    const Seen seen = seenInside([&](ui::View v) { return themed(v, theme); });
    EXPECT_FALSE(seen.theme->systemRolesNeedingDarkLabel().contains(PelyxColorToken::primary));
    EXPECT_FALSE(seen.theme->systemRolesNeedingDarkLabel().contains(PelyxColorToken::secondary));
    // The labels on those fills come from the palette colours instead.
    EXPECT_EQ(seen.theme->labelColor(PelyxColorToken::primary), ui::Color(11 / 255.0, 11 / 255.0, 15 / 255.0));
}

TEST(PelyxThemed, ResolvesNoSystemColourWhenThePaletteDefinesTheSixCandidateRoles) {
    PelyxTheme theme("complete", "Complete");
    // Only the dark palette is filled. The theme's appearance stays system, so the scheme set in
    // the environment below picks the palette.
    for (const PelyxColorToken role :
         {PelyxColorToken::primary, PelyxColorToken::secondary, PelyxColorToken::accent, PelyxColorToken::destructive,
          PelyxColorToken::success, PelyxColorToken::warning})
        theme.dark.set(role, PelyxRGBA::fromRgb(0x336699));
    ui::EnvironmentValues environment;
    environment.set<PelyxThemeKey>(theme);
    environment.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);

    // The count carries over from earlier resolutions, so only the difference from this value
    // means anything.
    const auto before = PelyxThemed::systemColorResolutionCount();
    PelyxThemed::resolve(environment);
    EXPECT_EQ(PelyxThemed::systemColorResolutionCount(), before);

    // The light palette is empty: all six fall back to system colours there.
    environment.set<ui::ColorSchemeKey>(ui::ColorScheme::light);
    PelyxThemed::resolve(environment);
    // One lookup for each of the six roles the light palette lacks.
    EXPECT_EQ(PelyxThemed::systemColorResolutionCount(), before + 6);
}

}  // namespace
