/*
 * Exercises the settings a component preview is shown with: how they resolve to a backdrop, text
 * size, colour scheme and theme density, and when they count as overriding the environment. The
 * tests start from a default configuration and change single fields, so the defaults are checked
 * along the way. The last test sends configurations through JSON and back, then decodes
 * handwritten objects to separate required fields from optional ones.
 */
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

// The text must be well-formed JSON, because the parsed value is taken without a check. An empty
// result therefore means that the JSON was readable but its fields did not fit a configuration.
std::optional<PreviewConfiguration> decodeConfiguration(std::string_view text) {
    const auto parsed = fnd::parseJson(text);
    fnd::JsonDecoder decoder(parsed.value());
    PreviewConfiguration configuration = PreviewConfiguration::fromJson(decoder.root());
    // The decoder records failures while fromJson runs and still lets it return a configuration,
    // so the flag has to be read afterwards, before that configuration is used.
    return decoder.failed() ? std::nullopt : std::optional<PreviewConfiguration>(configuration);
}

TEST(PreviewConfigurationTests, AutomaticBackdropFollowsTheComponentsPreference) {
    PreviewConfiguration configuration;
    EXPECT_EQ(configuration.resolvedBackdrop(true), PreviewBackdrop::stage);
    EXPECT_EQ(configuration.resolvedBackdrop(false), PreviewBackdrop::themed);
    // Once a backdrop is chosen, the component's preference, passed as the argument, no longer
    // matters: both values give white.
    configuration.backdrop = PreviewBackdrop::white;
    EXPECT_EQ(configuration.resolvedBackdrop(true), PreviewBackdrop::white);
    EXPECT_EQ(configuration.resolvedBackdrop(false), PreviewBackdrop::white);
}

TEST(PreviewConfigurationTests, TextSizeIndexOutsideTheScaleIsNoOverride) {
    PreviewConfiguration configuration;
    // The scale has twelve steps, 0 to 11. The cases take both ends and the first index beyond
    // each: 11 is still accessibility5, while 12 and -1 give no size and are not clamped.
    const struct {
        std::optional<int> index;
        std::optional<ui::DynamicTypeSize> size;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {0, ui::DynamicTypeSize::xSmall},
        {11, ui::DynamicTypeSize::accessibility5},
        {12, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& each : cases) {
        configuration.textSizeIndex = each.index;
        EXPECT_EQ(configuration.dynamicTypeSize(), each.size);
    }
    // Index 0 is a real choice, the smallest size, so it must not compare equal to having no
    // index.
    PreviewConfiguration zero;
    zero.textSizeIndex = 0;
    EXPECT_NE(zero, PreviewConfiguration());
}

TEST(PreviewConfigurationTests, OnlySimulatedConditionsOverrideTheEnvironment) {
    PreviewConfiguration configuration;
    // Density, theme and backdrop are set away from their defaults first, to show that these three
    // together still do not count as an override.
    configuration.density = PelyxDensity::compact;
    configuration.themeID = "ocean";
    configuration.backdrop = PreviewBackdrop::scene;
    EXPECT_FALSE(configuration.overridesEnvironment());
    const std::function<void(PreviewConfiguration&)> changes[] = {
        [](PreviewConfiguration& c) { c.rightToLeft = true; },
        [](PreviewConfiguration& c) { c.simulateReduceMotion = true; },
        [](PreviewConfiguration& c) { c.simulateReduceTransparency = true; },
        [](PreviewConfiguration& c) { c.textSizeIndex = 3; },
        [](PreviewConfiguration& c) { c.appearance = PelyxAppearance::light; },
    };
    for (const auto& change : changes) {
        // Each change is made to a fresh copy, so that one setting has to be enough by itself and
        // cannot lean on an earlier one.
        PreviewConfiguration changed = configuration;
        change(changed);
        EXPECT_TRUE(changed.overridesEnvironment());
    }
}

TEST(PreviewConfigurationTests, AppearanceAndDensityApply) {
    PreviewConfiguration configuration;
    EXPECT_EQ(configuration.colorScheme(), std::nullopt);
    configuration.appearance = PelyxAppearance::dark;
    EXPECT_EQ(configuration.colorScheme(), ui::ColorScheme::dark);
    // Without a chosen density the theme comes back unchanged, its own density included.
    EXPECT_EQ(configuration.applyingDensity(PelyxTheme::system()), PelyxTheme::system());
    configuration.density = PelyxDensity::comfortable;
    EXPECT_EQ(configuration.applyingDensity(PelyxTheme::system()).density, PelyxDensity::comfortable);
}

TEST(PreviewConfigurationTests, JsonFormLeavesOutAbsentOptionalsAndRequiresTheRest) {
    PreviewConfiguration configuration;
    configuration.themeID = "ocean";
    configuration.backdrop = PreviewBackdrop::checkerboard;
    const std::string text = fnd::writeJson(configuration.toJson()).value();
    // An unset optional is left out of the text altogether, not written as null. Reading must
    // accept both forms, as the handwritten object with nulls below shows.
    EXPECT_EQ(text.find("density"), std::string::npos);
    EXPECT_EQ(text.find("textSizeIndex"), std::string::npos);
    EXPECT_EQ(decodeConfiguration(text), configuration);

    configuration.density = PelyxDensity::compact;
    configuration.textSizeIndex = 4;
    EXPECT_EQ(decodeConfiguration(fnd::writeJson(configuration.toJson()).value()), configuration);

    // Holds the required fields except rightToLeft, so that each case below can supply it, omit it
    // or give it a wrong type.
    const std::string base =
        R"("themeID": "x", "appearance": "light", "backdrop": "stage", "simulateReduceTransparency": false, "simulateReduceMotion": true)";
    EXPECT_TRUE(decodeConfiguration("{" + base + R"(, "rightToLeft": false, "density": null, "textSizeIndex": null})")
                    .has_value());
    EXPECT_FALSE(decodeConfiguration("{" + base + "}").has_value());
    EXPECT_FALSE(decodeConfiguration("{" + base + R"(, "rightToLeft": "no"})").has_value());
    // A density that is present but unknown fails the whole decoding. It is not treated as absent,
    // unlike null.
    EXPECT_FALSE(decodeConfiguration("{" + base + R"(, "rightToLeft": false, "density": "dense"})").has_value());
}

}  // namespace
