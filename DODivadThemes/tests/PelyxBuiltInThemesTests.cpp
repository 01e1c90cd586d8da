/*
 * Pins the themes that ship with the library: their order, identifiers, shared defaults,
 * individual looks and palette colours. The tests read the two lists, builtIn() and examples(),
 * and the named accessors such as ocean(), and check that both routes lead to equal themes.
 * Several checks address a theme by its index, so reordering a list breaks them as well as the
 * order test. Expected values are written out as literals, which means a deliberate change to a
 * shipped theme has to be repeated here.
 */
#include <gtest/gtest.h>

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/Foundation/Json.h"

namespace {

// Reduces a list to its raw identifiers, so a failed comparison prints readable names in list
// order.
std::vector<std::string> identifiers(const std::vector<PelyxTheme>& themes) {
    std::vector<std::string> ids;
    for (const auto& theme : themes) ids.push_back(theme.id.rawValue);
    return ids;
}

TEST(PelyxBuiltInThemes, ListsTheBuiltInsAndExamplesInOrder) {
    EXPECT_EQ(identifiers(PelyxTheme::builtIn()), (std::vector<std::string>{"system", "crystal", "obsidian", "aurora",
                                                                            "emerald", "solar", "ocean", "neon"}));
    EXPECT_EQ(identifiers(PelyxTheme::examples()),
              (std::vector<std::string>{"example-dun-vey", "example-zeltra", "example-nuvo-kest", "example-deskglint",
                                        "example-ezan"}));
    // Compares addresses, not values: the accessor must hand out the same object on each call
    // instead of a fresh copy. The next check covers the list entry, which only has to be equal.
    EXPECT_EQ(&PelyxTheme::ocean(), &PelyxTheme::ocean());
    EXPECT_EQ(PelyxTheme::builtIn()[6], PelyxTheme::ocean());
}

TEST(PelyxBuiltInThemes, FindsThemesByExactIdentifier) {
    EXPECT_EQ(PelyxTheme::named("ocean"), PelyxTheme::ocean());
    EXPECT_EQ(PelyxTheme::named("example-ezan"), PelyxTheme::examples()[4]);
    // Lookup is case-sensitive, and an unknown or empty identifier gives an empty result rather
    // than a default theme.
    EXPECT_EQ(PelyxTheme::named("Ocean"), std::nullopt);
    EXPECT_EQ(PelyxTheme::named("my-custom-theme"), std::nullopt);
    EXPECT_EQ(PelyxTheme::named(""), std::nullopt);
}

TEST(PelyxBuiltInThemes, ShareTheCommonTokens) {
    for (const auto* list : {&PelyxTheme::builtIn(), &PelyxTheme::examples()}) {
        for (const auto& theme : *list) {
            // Adds the theme's identifier to each failure message inside the loop; without it, a
            // failure would not tell which of the thirteen themes broke.
            SCOPED_TRACE(theme.id.rawValue);
            EXPECT_EQ(theme.schemaVersion, 1);
            EXPECT_EQ(theme.appearance, PelyxAppearance::system);
            EXPECT_EQ(theme.spacing, PelyxSpacing::standard);
            // Doubles are compared exactly. This works because the stored values are expected to
            // come from the same decimal literals, with no arithmetic in between.
            EXPECT_EQ(theme.motion.fast, 0.15);
            EXPECT_EQ(theme.motion.standard, 0.25);
            EXPECT_EQ(theme.motion.slow, 0.4);
            EXPECT_EQ(theme.glass.variant, PelyxVariant::regular);
            EXPECT_TRUE(theme.hapticsEnabled);
        }
    }
}

TEST(PelyxBuiltInThemes, EachBuiltInDiffersOnlyWhereItsLookSaysSo) {
    const auto& system = PelyxTheme::system();
    EXPECT_EQ(system.name, "System");
    EXPECT_EQ(system.summary, "System colours and accent. The safest choice inside an existing app.");
    // The system theme defines no colours of its own in either palette, which is also why the
    // palette size test below leaves it out.
    EXPECT_TRUE(system.light.isEmpty());
    EXPECT_TRUE(system.dark.isEmpty());

    // The four radii run from small through medium and large to extra large.
    EXPECT_EQ(PelyxTheme::obsidian().radii, (PelyxRadii{6, 12, 18, 26}));
    EXPECT_EQ(PelyxTheme::aurora().typography.design, PelyxFontDesign::rounded);
    EXPECT_EQ(PelyxTheme::aurora().motion.style, PelyxMotionStyle::snappy);
    EXPECT_EQ(PelyxTheme::aurora().glass.tint, PelyxColorToken::primary);
    EXPECT_EQ(PelyxTheme::emerald().density, PelyxDensity::comfortable);
    EXPECT_EQ(PelyxTheme::solar().typography,
              (PelyxTypography{PelyxFontDesign::serif, PelyxFontWeight::semibold, PelyxFontWeight::regular}));
    EXPECT_EQ(PelyxTheme::ocean().glass.tint, PelyxColorToken::accent);
    EXPECT_EQ(PelyxTheme::neon().typography,
              (PelyxTypography{PelyxFontDesign::rounded, PelyxFontWeight::bold, PelyxFontWeight::regular}));
    EXPECT_EQ(PelyxTheme::neon().motion.style, PelyxMotionStyle::bouncy);
    // System and Crystal share all of these standard tokens. What sets them apart is colour:
    // System has empty palettes, while Crystal fills every role.
    for (const auto* standard : {&PelyxTheme::system(), &PelyxTheme::crystal()}) {
        EXPECT_EQ(standard->typography, PelyxTypography::standard);
        EXPECT_EQ(standard->radii, PelyxRadii::standard);
        EXPECT_EQ(standard->motion, PelyxMotion::standardMotion);
        EXPECT_EQ(standard->density, PelyxDensity::regular);
        EXPECT_EQ(standard->glass, PelyxMaterialTokens::standard);
    }
}

TEST(PelyxBuiltInThemes, BuiltInPalettesHoldAllTwelveRoles) {
    // Starts at 1 because index 0 is the system theme, whose palettes are empty. Any theme added
    // after it must fill twelve roles in both light and dark.
    for (std::size_t index = 1; index < PelyxTheme::builtIn().size(); ++index) {
        const auto& theme = PelyxTheme::builtIn()[index];
        EXPECT_EQ(theme.light.definedTokens().size(), 12u) << theme.id.rawValue;
        EXPECT_EQ(theme.dark.definedTokens().size(), 12u) << theme.id.rawValue;
    }
    // Spot checks across the table: first and last roles, light and dark.
    EXPECT_EQ(PelyxTheme::crystal().light[PelyxColorToken::primary]->hexString(), "#18181B");
    EXPECT_EQ(PelyxTheme::neon().dark[PelyxColorToken::secondary]->hexString(), "#00FFFF");
    EXPECT_EQ(PelyxTheme::neon().light[PelyxColorToken::accent]->hexString(), "#DB0070");
    EXPECT_EQ(PelyxTheme::emerald().light[PelyxColorToken::surface]->hexString(), "#D5F5E6");
    EXPECT_EQ(PelyxTheme::solar().dark[PelyxColorToken::focusRing]->hexString(), "#FCD34D");
    EXPECT_EQ(PelyxTheme::aurora().dark[PelyxColorToken::textSecondary]->hexString(), "#C4B5FD");
    EXPECT_EQ(PelyxTheme::obsidian().light[PelyxColorToken::textPrimary]->hexString(), "#09090B");
    EXPECT_EQ(PelyxTheme::ocean().dark[PelyxColorToken::separator]->hexString(), "#0C4A6E");
}

TEST(PelyxBuiltInThemes, ExamplesFillOnlyPrimaryAccentAndFocusRing) {
    // Rows stand in the same order as examples(), since the loop pairs them by index. There is no
    // focus ring column, because that colour must equal the primary one.
    const struct {
        const char* name;
        const char* lightPrimary;
        const char* lightAccent;
        const char* darkPrimary;
        const char* darkAccent;
    } brands[] = {
        {"Dun-Vey (example)", "#0F766E", "#B45309", "#2DD4BF", "#FBBF24"},
        {"ZELTRA (example)", "#1E3A8A", "#B91C1C", "#93C5FD", "#FCA5A5"},
        {"Nuvo Kest (example)", "#15803D", "#C2410C", "#4ADE80", "#FB923C"},
        {"DeskGlint (example)", "#334155", "#0369A1", "#CBD5E1", "#38BDF8"},
        {"EZAN (example)", "#6D28D9", "#0E7490", "#C4B5FD", "#67E8F9"},
    };
    for (std::size_t index = 0; index < std::size(brands); ++index) {
        const auto& theme = PelyxTheme::examples()[index];
        const auto& brand = brands[index];
        // Traced by identifier, so that a row out of order shows up as a name mismatch under the
        // theme it was compared with.
        SCOPED_TRACE(theme.id.rawValue);
        EXPECT_EQ(theme.name, brand.name);
        EXPECT_EQ(theme.summary, "Illustrative palette for documentation. Not the product's actual brand colours.");
        for (const auto* palette : {&theme.light, &theme.dark}) {
            // Compares the whole token list, so an extra role fails as well as a missing one. The
            // order counts too: primary, accent, focus ring.
            EXPECT_EQ(palette->definedTokens(),
                      (std::vector{PelyxColorToken::primary, PelyxColorToken::accent, PelyxColorToken::focusRing}));
            // Checked inside each palette, so light and dark may have different focus rings as
            // long as each follows its own primary. For the first example that is #0F766E in light
            // and #2DD4BF in dark.
            EXPECT_EQ((*palette)[PelyxColorToken::focusRing], (*palette)[PelyxColorToken::primary]);
        }
        EXPECT_EQ(theme.light[PelyxColorToken::primary]->hexString(), brand.lightPrimary);
        EXPECT_EQ(theme.light[PelyxColorToken::accent]->hexString(), brand.lightAccent);
        EXPECT_EQ(theme.dark[PelyxColorToken::primary]->hexString(), brand.darkPrimary);
        EXPECT_EQ(theme.dark[PelyxColorToken::accent]->hexString(), brand.darkAccent);
        EXPECT_EQ(theme.typography, PelyxTypography::standard);
        EXPECT_EQ(theme.density, PelyxDensity::regular);
        // No tint is set, unlike in Aurora and Ocean, whose glass names a colour token.
        EXPECT_FALSE(theme.glass.tint);
    }
}

// An empty palette must still be written as an empty object. Leaving the member out would make
// find come back without a value to compare.
TEST(PelyxBuiltInThemes, SystemThemeWritesEmptyPalettes) {
    const auto json = PelyxTheme::system().toJson();
    EXPECT_EQ(*json.find("light"), fnd::JsonValue(fnd::JsonObject{}));
    EXPECT_EQ(*json.find("dark"), fnd::JsonValue(fnd::JsonObject{}));
}

}  // namespace
