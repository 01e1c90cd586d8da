// The colours of a keyboard focus ring: the tint over a band of the window background, the
// tint deepened or lightened only as far as it takes to stand out from that band, lined by an
// edge far enough from the band that every backdrop stands out from one of the two.

#include "Platform/UI/FocusRingColors.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Platform/UI/Color.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/ResolvedColor.h"

namespace {

using ui::FocusRingColors;
using ui::ResolvedColor;

constexpr ResolvedColor white{1, 1, 1, 1};
constexpr ResolvedColor nearBlack{0.12f, 0.12f, 0.12f, 1};

TEST(FocusRingColorsTests, ATintThatStandsOutStaysAsItIsAndAnyOtherJustReachesTheContrast) {
    const struct Case {
        std::string name;
        ResolvedColor tint;
        ResolvedColor halo;
        bool isKept;
    } cases[] = {
        {"a deep blue on white", {0, 0.48f, 1, 1}, white, true},
        {"a bright blue on near black", {0.04f, 0.52f, 1, 1}, nearBlack, true},
        {"a light green on white", {0.2f, 0.78f, 0.35f, 1}, white, false},
        {"an orange on white", {1, 0.58f, 0, 1}, white, false},
        {"white on white", white, white, false},
        {"a dark red on near black", {0.45f, 0.05f, 0.05f, 1}, nearBlack, false},
        {"black on near black", {0, 0, 0, 1}, nearBlack, false},
        {"a half-clear green on white", {0.2f, 0.78f, 0.35f, 0.5f}, white, false},
    };
    for (const Case& c : cases) {
        const ResolvedColor shown = FocusRingColors::standingOut(c.tint, c.halo);
        const double contrast = shown.contrastRatio(c.halo);
        EXPECT_GE(contrast, FocusRingColors::minimumContrast) << c.name;
        EXPECT_EQ(shown.opacity, c.tint.opacity) << c.name;
        if (c.isKept) {
            EXPECT_EQ(shown, c.tint) << c.name;
        } else {
            // Only as far as it takes: a ring no darker (or lighter) than needed keeps its colour.
            EXPECT_LT(contrast, FocusRingColors::minimumContrast + 0.25) << c.name << ": " << shown.hex();
        }
    }
}

TEST(FocusRingColorsTests, DeepeningKeepsTheTintsHue) {
    const ResolvedColor green{0.2f, 0.78f, 0.35f, 1};
    const ResolvedColor shown = FocusRingColors::standingOut(green, white);
    // Mixed with black in linear light, every component shrinks by the same factor.
    EXPECT_NEAR(shown.linearRed() / shown.linearGreen(), green.linearRed() / green.linearGreen(), 1e-3);
    EXPECT_NEAR(shown.linearBlue() / shown.linearGreen(), green.linearBlue() / green.linearGreen(), 1e-3);
}

TEST(FocusRingColorsTests, TheBandIsTheWindowBackgroundAndTheRingStandsOutFromItInEitherScheme) {
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        ui::EnvironmentValues environment;
        environment.set<ui::ColorSchemeKey>(scheme);
        for (const ui::Color& tint : {ui::Color::accentColor, ui::Color::green, ui::Color::yellow, ui::Color::red}) {
            const FocusRingColors colors = FocusRingColors::resolve(tint, environment);
            EXPECT_EQ(colors.halo, ui::Color::windowBackground.resolve(environment));
            EXPECT_GE(colors.ring.contrastRatio(colors.halo), FocusRingColors::minimumContrast)
                << tint.resolve(environment).hex() << (scheme == ui::ColorScheme::dark ? " in dark" : " in light");
        }
    }
    ui::EnvironmentValues light;
    light.set<ui::ColorSchemeKey>(ui::ColorScheme::light);
    EXPECT_EQ(FocusRingColors::resolve(ui::Color::accentColor, light).ring, ui::Color::accentColor.resolve(light));
}

TEST(FocusRingColorsTests, EveryGreyBackdropStandsOutFromTheBandOrTheEdgeInEitherScheme) {
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        ui::EnvironmentValues environment;
        environment.set<ui::ColorSchemeKey>(scheme);
        for (const ui::Color& tint : {ui::Color::accentColor, ui::Color::green, ui::Color::yellow, ui::Color::red}) {
            const FocusRingColors colors = FocusRingColors::resolve(tint, environment);
            const std::string name =
                colors.ring.hex() + (scheme == ui::ColorScheme::dark ? " in dark" : " in light") + " over grey ";
            EXPECT_EQ(colors.edge.opacity, colors.ring.opacity) << name;
            // Every grey of an 8-bit screen, mid-tone glass included: contrast reads luminance
            // alone, so the greys stand for every colour.
            for (int level = 0; level <= 255; ++level) {
                const float grey = static_cast<float>(level) / 255;
                const ResolvedColor backdrop{grey, grey, grey, 1};
                EXPECT_GE(std::max(colors.halo.contrastRatio(backdrop), colors.edge.contrastRatio(backdrop)),
                          FocusRingColors::minimumContrast)
                    << name << level;
            }
        }
    }
}

TEST(FocusRingColorsTests, TheEdgeIsTheRingsHueTakenAwayFromTheBand) {
    ui::EnvironmentValues light;
    light.set<ui::ColorSchemeKey>(ui::ColorScheme::light);
    ui::EnvironmentValues dark;
    dark.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
    const FocusRingColors deep = FocusRingColors::resolve(ui::Color::accentColor, light);
    const FocusRingColors pale = FocusRingColors::resolve(ui::Color::accentColor, dark);
    EXPECT_LT(deep.edge.relativeLuminance(), deep.ring.relativeLuminance());
    EXPECT_GT(pale.edge.relativeLuminance(), pale.ring.relativeLuminance());
    // Mixed with black in linear light, every component shrinks by the same factor.
    EXPECT_NEAR(deep.edge.linearBlue() / deep.edge.linearGreen(), deep.ring.linearBlue() / deep.ring.linearGreen(),
                1e-2);
    // Nothing to draw for a ring that is hidden.
    for (const FocusRingColors::Stroke& stroke : FocusRingColors::clear().strokes()) EXPECT_EQ(stroke.color.opacity, 0);
}

}  // namespace
