// The backdrops behind previews, read from what they draw.

#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// A theme whose background differs between its light and dark palettes.
PelyxTheme twoToneTheme() {
    PelyxTheme theme("two-tone", "Two tone");
    // The two backgrounds differ so that the drawn colour alone tells which palette was used:
    // #102030FF means light, #405060FF means dark.
    theme.light.set(PelyxColorToken::background, PelyxRGBA::fromRgb(0x102030));
    theme.dark.set(PelyxColorToken::background, PelyxRGBA::fromRgb(0x405060));
    return theme;
}

// Draws one backdrop alone in a window of the given size and returns its display list as text.
// Every call builds its own host with the two-tone theme and the chosen colour scheme in the
// environment, so calls do not influence each other.
std::string drawn(PreviewBackdrop backdrop, ui::Size size, ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::TestHost host(PreviewBackdropView{.backdrop = backdrop},
                      {.size = size, .environment = [scheme](ui::EnvironmentValues& e) {
                           e.set<ui::ColorSchemeKey>(scheme);
                           e.set<PelyxThemeKey>(twoToneTheme());
                       }});
    return host.displayList().dump();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PreviewBackdropViewTests, ThemedAndAutomaticDrawTheBackgroundOfTheActivePalette) {
    for (PreviewBackdrop backdrop : {PreviewBackdrop::themed, PreviewBackdrop::automatic}) {
        // The whole dump is compared, so a second drawing operation would fail the test even if
        // the colour were right.
        EXPECT_EQ(drawn(backdrop, {20, 20}), "fill rect(0,0,20,20) #102030FF\n");
        EXPECT_EQ(drawn(backdrop, {20, 20}, ui::ColorScheme::dark), "fill rect(0,0,20,20) #405060FF\n");
    }
    // White and black keep their own colour although the theme in the environment has another
    // background.
    EXPECT_EQ(drawn(PreviewBackdrop::white, {20, 20}), "fill rect(0,0,20,20) #FFFFFFFF\n");
    EXPECT_EQ(drawn(PreviewBackdrop::black, {20, 20}), "fill rect(0,0,20,20) #000000FF\n");
}

TEST(PreviewBackdropViewTests, CheckerboardCoversTheEdgesWithCutOffCells) {
    // Cells are 22 wide. At a size of exactly 22 a second row and column are still expected, so
    // the cells reach 44 and run past the window. White takes the top left and bottom right cells,
    // black the other two.
    const std::string twoByTwo = drawn(PreviewBackdrop::checkerboard, {22, 22});
    EXPECT_TRUE(contains(twoByTwo, "fill path(M0,0 L22,0 L22,22 L0,22 Z M22,22 L44,22 L44,44 L22,44 Z) #FFFFFFFF"))
        << twoByTwo;
    EXPECT_TRUE(contains(twoByTwo, "fill path(M22,0 L44,0 L44,22 L22,22 Z M0,22 L22,22 L22,44 L0,44 Z) #000000FF"))
        << twoByTwo;

    // One point less leaves a single white cell that still reaches past the edge, 22 against 21.
    // With no second cell, black must not appear at all.
    const std::string oneCell = drawn(PreviewBackdrop::checkerboard, {21, 21});
    EXPECT_TRUE(contains(oneCell, "fill rect(0,0,22,22) #FFFFFFFF")) << oneCell;
    EXPECT_FALSE(contains(oneCell, "#000000FF")) << oneCell;
}

TEST(PreviewBackdropViewTests, ColourStageDrawsItsLinesOnlyWhenTallEnough) {
    const std::string tall = drawn(PreviewBackdrop::stage, {200, 100});
    // Four lines, 9 apart, from 14 down to 41.
    EXPECT_TRUE(contains(tall, "stroke path(M0,14 L84,14 M0,23 L84,23 M0,32 L84,32 M0,41 L84,41)")) << tall;
    EXPECT_TRUE(contains(tall, "fill rect(0,0,200,100) #102030FF")) << tall;
    EXPECT_TRUE(contains(tall, "fill ellipse(-35,5,200,200)")) << tall;  // R is half the larger side

    // Same width, but only 30 high, so height alone decides that the lines are left out.
    const std::string flat = drawn(PreviewBackdrop::stage, {200, 30});
    EXPECT_FALSE(contains(flat, "stroke path")) << flat;
}

TEST(PreviewBackdropViewTests, SceneSunFollowsTheHeight) {
    const std::string scene = drawn(PreviewBackdrop::scene, {400, 100});
    // The circle is 26 across with its centre at (285, 23). Width and height differ widely here,
    // so mixing up the two sides would change these numbers.
    EXPECT_TRUE(contains(scene, "fill ellipse(272,10,26,26)")) << scene;
}

}  // namespace
