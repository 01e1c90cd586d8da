/*
 * Checks the style, tint, control size and label colour that a button gets from its variant and
 * role. The rendering tests go through chromedButton, which puts the contrast modifier on the
 * label and the chrome on the button around it. Results are then read in one of three ways: from
 * the name of the applied style, from the drawn glass and text, or from a probe that serves as the
 * label and records its environment. The contrast rule is also tested by itself with plain
 * numbers.
 */
#include "DODivadComponents/PelyxButtonChrome.h"

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxButtonContrast.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"

namespace {

using kit_test::Conditions;

const PelyxRGBA violet = PelyxRGBA::fromRgb(0x6B3FD9);
const PelyxRGBA crimson = PelyxRGBA::fromRgb(0xC0182B);
const ui::ResolvedColor nearBlackLabel{0.043f, 0.043f, 0.059f, 1};

// Sets the same fills in both palettes, so the colours do not depend on the colour scheme. The
// destructive fill is crimson unless a test gives another.
PelyxTheme themeWithFills(std::optional<PelyxRGBA> primary, std::optional<PelyxRGBA> destructive = crimson) {
    PelyxTheme theme("fills", "Fills");
    for (PelyxPalette* palette : {&theme.light, &theme.dark}) {
        palette->set(PelyxColorToken::primary, primary);
        palette->set(PelyxColorToken::destructive, destructive);
    }
    return theme;
}

// What the chrome leaves in the environment of the button's label.
struct ChromeSeen {
    std::optional<ui::Color> tint;
    // Starts at a size that the tests do not ask for, so a probe that never ran cannot pass the
    // check for large.
    ui::ControlSize controlSize = ui::ControlSize::mini;
};

// Stands in for the label and copies out the environment it is built in. The results go through a
// shared pointer, because body is const and the values are read after the hosted view is gone.
struct ChromeProbe : ui::Component<ChromeProbe> {
    std::shared_ptr<ChromeSeen> seen;

    ui::View body(ui::Context& cx) const {
        seen->tint = cx.environment().get<ui::TintKey>();
        seen->controlSize = cx.environment().get<ui::ControlSizeKey>();
        return ui::Text("Save");
    }
};

// Variant and role must be the same for both modifiers: the label's contrast is judged against the
// fill that the chrome gives the button. The contrast modifier sits on the label inside the
// button, the chrome on the button itself.
ui::View chromedButton(ui::View label, PelyxButtonVariant variant, std::optional<ui::ButtonRole> role,
                       PelyxControlSize size = PelyxControlSize::regular) {
    return ui::Button(
               label.modifier(pelyxButtonLabelContrast(variant, role)), [] {}, role)
        .modifier(pelyxButtonChrome(variant, role, size));
}

struct StyleCase {
    const char* name;
    PelyxButtonVariant variant;
    bool systemReducesTransparency;
    // Has three states: empty leaves the kit without an override, true reduces transparency, and
    // false explicitly keeps it.
    std::optional<bool> kitOverride;
    const char* style;
};

class ChromeStyle : public testing::TestWithParam<StyleCase> {};

// Only the kit's own override swaps the glass styles for bordered ones.
TEST_P(ChromeStyle, IsGlassUnlessTheKitOverrideReducesTransparency) {
    const StyleCase& example = GetParam();
    const auto shown = kit_test::host(chromedButton(ui::Text("Save"), example.variant, std::nullopt),
                                      {.reduceTransparency = example.kitOverride,
                                       .systemReducesTransparency = example.systemReducesTransparency,
                                       .theme = themeWithFills(violet)});
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Save")), example.style);
}

// The system setting is on in two of these rows and the style stays glass in both, once with no
// override and once with the override off. The row names become parts of test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChromeStyle,
    testing::Values(StyleCase{"prominentUnderSystemSettingStaysGlass", PelyxButtonVariant::prominent, true,
                              std::nullopt, "glassProminent"},
                    StyleCase{"prominentUnderKitOverrideIsBordered", PelyxButtonVariant::prominent, false, true,
                              "borderedProminent"},
                    StyleCase{"overrideOffKeepsGlass", PelyxButtonVariant::prominent, true, false, "glassProminent"},
                    StyleCase{"regularGlass", PelyxButtonVariant::regular, false, std::nullopt, "glass"},
                    StyleCase{"regularUnderKitOverrideIsBordered", PelyxButtonVariant::regular, false, true,
                              "bordered"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

TEST(PelyxButtonChrome, ProminentGlassIsTintedWithThePrimaryColourAndRegularGlassIsNot) {
    // The tint is returned as a copy, because the host and its display list are destroyed when the
    // lambda ends. front() needs at least one glass region, which holds here since no override
    // reduces transparency.
    const auto glassTint = [](PelyxButtonVariant variant) {
        const auto shown =
            kit_test::host(chromedButton(ui::Text("Save"), variant, std::nullopt), {.theme = themeWithFills(violet)});
        return shown->displayList().all<ui::display::GlassRegion>().front()->tint;
    };
    EXPECT_EQ(glassTint(PelyxButtonVariant::prominent), ui::Color::fromHex(0x6B3FD9).resolve(ui::ColorScheme::light));
    EXPECT_EQ(glassTint(PelyxButtonVariant::regular), std::nullopt);
}

struct TintCase {
    const char* name;
    PelyxButtonVariant variant;
    std::optional<ui::ButtonRole> role;
    // Empty means that the label must see no tint at all, not even one inherited from a parent.
    std::optional<ui::Color> expected;
};

class ChromeTint : public testing::TestWithParam<TintCase> {};

TEST_P(ChromeTint, ComesFromTheRoleAndVariant) {
    const TintCase& example = GetParam();
    auto seen = std::make_shared<ChromeSeen>();
    // A parent's tint must not leak into a regular button.
    const ui::View button =
        chromedButton(ChromeProbe{.seen = seen}, example.variant, example.role, PelyxControlSize::large)
            .tint(ui::Color::orange);
    // The host is dropped at once; hosting has already built the label, and the probe's findings
    // live on in the shared object.
    kit_test::host(button, {.theme = themeWithFills(violet)});
    EXPECT_EQ(seen->tint, example.expected);
    EXPECT_EQ(seen->controlSize, ui::ControlSize::large);
}

// The cancel role changes nothing: a regular cancel button has no tint and a prominent one keeps
// the primary colour. The destructive role brings its own colour in both variants.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChromeTint,
    testing::Values(TintCase{"regularHasNone", PelyxButtonVariant::regular, std::nullopt, std::nullopt},
                    TintCase{"regularCancelHasNone", PelyxButtonVariant::regular, ui::ButtonRole::cancel, std::nullopt},
                    TintCase{"regularDestructive", PelyxButtonVariant::regular, ui::ButtonRole::destructive,
                             ui::Color::fromHex(0xC0182B)},
                    TintCase{"prominent", PelyxButtonVariant::prominent, std::nullopt, ui::Color::fromHex(0x6B3FD9)},
                    TintCase{"prominentCancelIsPrimary", PelyxButtonVariant::prominent, ui::ButtonRole::cancel,
                             ui::Color::fromHex(0x6B3FD9)},
                    TintCase{"prominentDestructive", PelyxButtonVariant::prominent, ui::ButtonRole::destructive,
                             ui::Color::fromHex(0xC0182B)}),
    [](const testing::TestParamInfo<TintCase>& info) { return info.param.name; });

// Returns the colour in which the label text is finally drawn. Disabling is applied outside the
// chrome, so it reaches both the button and the contrast modifier on its label.
ui::ResolvedColor labelColour(PelyxButtonVariant variant, std::optional<ui::ButtonRole> role,
                              const Conditions& conditions, bool isDisabled = false) {
    const auto shown = kit_test::host(chromedButton(ui::Text("Save"), variant, role).disabled(isDisabled), conditions);
    return shown->find(ui::byText("Save")).foregroundColor();
}

TEST(PelyxButtonLabelContrast, ProminentLabelIsNearBlackOnlyWhereWhiteFallsBelowTwoAndAHalf) {
    // White on a white fill has a contrast of 1, below 2.5, so the label turns dark. On black it
    // is 21, and the label stays white.
    EXPECT_EQ(labelColour(PelyxButtonVariant::prominent, std::nullopt, {.theme = themeWithFills(PelyxRGBA::white)}),
              nearBlackLabel);
    EXPECT_EQ(labelColour(PelyxButtonVariant::prominent, std::nullopt, {.theme = themeWithFills(PelyxRGBA::black)}),
              (ui::ResolvedColor{1, 1, 1, 1}));
    // A pale fill on the destructive role: the destructive colour decides, not the primary one.
    EXPECT_EQ(labelColour(PelyxButtonVariant::prominent, ui::ButtonRole::destructive,
                          {.theme = themeWithFills(PelyxRGBA::black, PelyxRGBA::fromRgb(0xFFB0B0))}),
              nearBlackLabel);
}

TEST(PelyxButtonLabelContrast, LeavesRegularAndDisabledLabelsToThePlatform) {
    // Both fills are white, so an enabled prominent button would get the near-black label here.
    // The two checks therefore show that the variant and the disabled state each switch the rule
    // off.
    const Conditions whiteFill{.theme = themeWithFills(PelyxRGBA::white, PelyxRGBA::white)};
    EXPECT_NE(labelColour(PelyxButtonVariant::regular, ui::ButtonRole::destructive, whiteFill), nearBlackLabel);
    EXPECT_NE(labelColour(PelyxButtonVariant::prominent, std::nullopt, whiteFill, true), nearBlackLabel);
}

TEST(PelyxButtonLabelContrast, ResolvesTheFillInTheCurrentAppearance) {
    // A white primary in the light palette only: the dark appearance falls back to the system accent.
    PelyxTheme theme("half", "Half");
    theme.light.set(PelyxColorToken::primary, PelyxRGBA::white);
    EXPECT_EQ(labelColour(PelyxButtonVariant::prominent, std::nullopt, {.theme = theme}), nearBlackLabel);
    EXPECT_EQ(labelColour(PelyxButtonVariant::prominent, std::nullopt,
                          {.colorScheme = ui::ColorScheme::dark, .theme = theme}),
              (ui::ResolvedColor{1, 1, 1, 1}));
}

// Contrast is (1 + 0.05) / (luminance + 0.05): 1.05 / 1.05 = 1 for a white fill and 1.05 / 0.05 =
// 21 for a black one. The channels are linear values, so three equal ones give that same number as
// luminance.
TEST(PelyxButtonContrast, WhiteNeedsTwoAndAHalfToOneOnTheFill) {
    EXPECT_EQ(PelyxButtonContrast::minimumWhiteContrast, 2.5);
    const auto white = PelyxButtonContrast::prefersDarkLabel(1, 1, 1);
    EXPECT_TRUE(white.prefersDarkLabel);
    EXPECT_DOUBLE_EQ(white.whiteContrast, 1.0);
    const auto black = PelyxButtonContrast::prefersDarkLabel(0, 0, 0);
    EXPECT_FALSE(black.prefersDarkLabel);
    EXPECT_DOUBLE_EQ(black.whiteContrast, 21.0);
    // Luminance 0.37 gives exactly 2.5: white stays.
    const auto boundary = PelyxButtonContrast::prefersDarkLabel(0.37, 0.37, 0.37);
    // 1.05 / 0.42 = 2.5, and the limit itself still counts as enough for white. The comparison is
    // exact, so rearranging the arithmetic could break it through rounding alone.
    EXPECT_EQ(boundary.whiteContrast, 2.5);
    EXPECT_FALSE(boundary.prefersDarkLabel);
}

TEST(PelyxButtonVariant, HasTwoRawValues) {
    EXPECT_EQ(fromRawValue<PelyxButtonVariant>("prominent"), PelyxButtonVariant::prominent);
    // Raw values are matched with their case, so the capitalized form gives no variant.
    EXPECT_FALSE(fromRawValue<PelyxButtonVariant>("Prominent"));
    EXPECT_EQ(allCases<PelyxButtonVariant>.size(), 2u);
}

}  // namespace
