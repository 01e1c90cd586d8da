/*
 * Renders banners and checks their colours, texts, outline, reading order and the placement of the
 * dismiss button. The colour tests build a theme with known surface, text and destructive colours,
 * then look for the exact results among the drawn fills and on the found elements. The
 * accessibility test compares positions inside a text dump of the tree, and then taps the buttons
 * to see that their callbacks run. The layout test works from element frames in both layout
 * directions.
 */
#include "DODivadComponents/PelyxBanner.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/DrawnText.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"

using kit_test::Conditions;

namespace {

// Narrows the channels to float, the type used by drawn colours, so that expected and drawn values
// can be compared directly.
ui::ResolvedColor resolved(PelyxRGBA color) {
    return ui::ResolvedColor{float(color.red()), float(color.green()), float(color.blue()), float(color.alpha())};
}

// Surface and text colour are pinned as well, since the tint and the fallback are worked out from
// them. The light palette alone is changed, so the tests rely on the light scheme.
PelyxTheme themeWithDestructive(std::uint32_t destructive) {
    PelyxTheme theme = kit_test::paletteTheme();
    theme.light.set(PelyxColorToken::surface, PelyxRGBA::fromRgb(0xFFFFFF));
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x111111));
    theme.light.set(PelyxColorToken::destructive, PelyxRGBA::fromRgb(destructive));
    return theme;
}

// Looks for a fill of exactly this colour. A negative width accepts fills of any width; otherwise
// the bounding box must match exactly, which picks out one shape among several of the same colour.
bool isFilledWith(const ui::DisplayList& list, const ui::ResolvedColor& color, double width = -1) {
    for (const auto* fill : list.all<ui::display::FillPath>()) {
        if (fill->paint.color == color && (width < 0 || fill->path.boundingRect().width() == width)) return true;
    }
    return false;
}

ui::View identified(PelyxBanner banner) { return ui::View(std::move(banner)).accessibilityIdentifier("banner"); }

}  // namespace

TEST(PelyxBannerTests, ColoursComeFromASevenPercentTintOfTheSeverityRole) {
    const PelyxTheme theme = themeWithDestructive(0xFF3B30);
    auto shown = kit_test::host(
        identified(PelyxBanner{.severity = PelyxBannerSeverity::error, .title = ui::Text("Sync failed")}),
        {.theme = theme});
    // The expected background comes from the same mixing function: white surface with a 0.07 share
    // of the severity colour.
    const PelyxRGBA background = PelyxRGBA::fromRgb(0xFFFFFF).mixed(PelyxRGBA::fromRgb(0xFF3B30), 0.07);
    EXPECT_TRUE(isFilledWith(shown->displayList(), resolved(background)));
    // The width of 4 matters: without it, another fill in the severity colour could satisfy the
    // check.
    EXPECT_TRUE(isFilledWith(shown->displayList(), resolved(PelyxRGBA::fromRgb(0xFF3B30)), 4));  // the leading bar
    EXPECT_EQ(shown->find(ui::bySymbol("xmark.octagon.fill")).foregroundColor(),
              resolved(PelyxRGBA::fromRgb(0xFF3B30)));
    EXPECT_EQ(shown->find(ui::byText("Sync failed")).foregroundColor(), resolved(PelyxRGBA::fromRgb(0x111111)));
}

TEST(PelyxBannerTests, ASeverityColourTooFaintOnItsBackgroundGivesWayToTheForeground) {
    // This pale pink has little contrast with its own tint over white, so the bar and the symbol
    // must take the text colour 0x111111 instead.
    const PelyxTheme theme = themeWithDestructive(0xFFC8C8);
    auto shown = kit_test::host(
        identified(PelyxBanner{.severity = PelyxBannerSeverity::error, .title = ui::Text("Sync failed")}),
        {.theme = theme});
    EXPECT_TRUE(isFilledWith(shown->displayList(), resolved(PelyxRGBA::fromRgb(0x111111)), 4));
    EXPECT_EQ(shown->find(ui::bySymbol("xmark.octagon.fill")).foregroundColor(),
              resolved(PelyxRGBA::fromRgb(0x111111)));
}

TEST(PelyxBannerTests, AMinimalBannerShowsTileSeverityWordAndTitleOnly) {
    auto shown = kit_test::host(
        identified(PelyxBanner{.severity = PelyxBannerSeverity::warning, .title = ui::Text("Low disk")}));
    EXPECT_TRUE(shown->find(ui::bySymbol("exclamationmark.triangle.fill")).exists());
    // Neither an action nor a dismiss callback is given, so there must be no button at all.
    EXPECT_EQ(shown->count(ui::byRole(ui::AccessibilityRole::button)), 0u);
    // The severity is spelled out in words, so it does not depend on colour or symbol alone.
    EXPECT_TRUE(kit_test::drawnText(shown->displayList(), "WARNING").has_value());
    EXPECT_TRUE(kit_test::drawnText(shown->displayList(), "Low disk").has_value());
}

TEST(PelyxBannerTests, IncreasedContrastMakesTheOutlineOpaque) {
    for (auto contrast : {ui::ColorSchemeContrast::standard, ui::ColorSchemeContrast::increased}) {
        auto shown = kit_test::host(
            identified(PelyxBanner{.severity = PelyxBannerSeverity::success, .title = ui::Text("Saved")}),
            {.contrast = contrast, .theme = kit_test::paletteTheme()});
        auto strokes = shown->displayList().all<ui::display::StrokePath>();
        // Guards back() below. The last stroke is taken to be the outline, so a stroke drawn after
        // it would make this test read the wrong one.
        ASSERT_FALSE(strokes.empty());
        const double expected = contrast == ui::ColorSchemeContrast::increased ? 1.0 : 0.32;
        // The tolerance absorbs the rounding of float: 0.32 has no exact binary form and differs
        // slightly between float and double.
        EXPECT_NEAR(strokes.back()->paint.color.opacity, expected, 1e-6);
    }
}

TEST(PelyxBannerTests, AssistiveTechnologiesReadTheTextsTogetherThenTheButtons) {
    int retries = 0;
    int dismissals = 0;
    auto shown =
        kit_test::host(identified(PelyxBanner{.severity = PelyxBannerSeverity::error,
                                              .title = ui::Text("Sync failed"),
                                              .message = ui::Text("The server did not answer."),
                                              .action = PelyxBannerAction{ui::Text("Retry"), [&] { ++retries; }},
                                              .onDismiss = [&] { ++dismissals; }}),
                       {.windowSize = {500, 300}});
    // The three texts are expected as one label, joined by commas, so they are read in one go
    // before the buttons.
    const std::string texts = "ERROR, Sync failed, The server did not answer.";
    EXPECT_TRUE(shown->find(ui::byLabel(texts)).exists());
    const std::string accessibility = shown->dumpAccessibility();
    const auto retry = accessibility.find("\"Retry\"");
    // The search starts at the position of "Retry", so an earlier use of the same word is not
    // picked up. If "Retry" is missing, the start is npos and this search gives npos too.
    const auto dismiss = accessibility.find(PelyxL10n::string(PelyxL10n::Key::dismiss), retry);
    EXPECT_LT(accessibility.find(texts), retry);
    EXPECT_LT(retry, dismiss);
    // Needed besides the order checks: npos is the largest value, so a missing dismiss button
    // would pass the "less than" comparison above.
    EXPECT_NE(dismiss, std::string::npos);
    EXPECT_EQ(shown->count(ui::byRole(ui::AccessibilityRole::button)), 2u);

    // Tapping through the labels shows that the buttons stay reachable on their own although the
    // texts are merged. The callbacks must run once per tap.
    shown->find(ui::byLabel("Retry")).tap();
    shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::dismiss))).tap();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(dismissals, 1);
}

TEST(PelyxBannerTests, DismissButtonIsPulledIntoTheTopTrailingCorner) {
    // Runs in both directions, because an offset with a fixed sign would push the button away from
    // the corner in one of them.
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        auto shown = kit_test::host(identified(PelyxBanner{.title = ui::Text("Saved"), .onDismiss = [] {}}),
                                    {.layoutDirection = direction, .windowSize = {500, 300}});
        const ui::Rect banner = shown->find(ui::byId("banner")).frame();
        const ui::Rect dismiss = shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::dismiss))).frame();
        // A 32-point button, 16 - 8 points from the trailing edge and 12 - 6 from the top.
        const double trailingGap = direction == ui::LayoutDirection::leftToRight ? banner.maxX() - dismiss.midX()
                                                                                 : dismiss.midX() - banner.minX();
        // Gaps are measured to the centre of the button, half of 32 points further in: 8 + 16 = 24
        // from the trailing edge and 6 + 16 = 22 from the top.
        EXPECT_DOUBLE_EQ(trailingGap, 8 + 16);
        EXPECT_DOUBLE_EQ(dismiss.midY() - banner.minY(), 6 + 16);
    }
}
