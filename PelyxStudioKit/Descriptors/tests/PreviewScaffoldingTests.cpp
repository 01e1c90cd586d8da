/*
 * Hosts the building blocks of component previews in a test window and checks what ends up on
 * screen. Elements are looked up by text, label, symbol or identifier and judged by presence,
 * value or frame, while colours, shadows and bars are read from the host's display list. One small
 * component with state of its own plays the inspector, so that taps can redraw and reseed a
 * preview. Expected colours come from theme roles, not literal values. The last test hosts no
 * view: it compares sample data before and after a language switch.
 */
#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleEpisodes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

using descriptor_test::HostOptions;
using descriptor_test::roleHex;

namespace preview_scaffolding_tests {

namespace {

// The title is a marker: it exists only in the scene, so finding it tells a framed preview from a
// bare one.
ui::View sceneAround(const ui::View& hero) { return ui::VStack({ui::Text("Scene title"), hero}); }

TEST(PreviewScaffoldingTests, InSceneShowsTheSceneUnlessTheStudioAsksForTheBareComponent) {
    // Both hosts get this same value, so the environment is the only thing that can make their
    // results differ.
    const ui::View preview = InScene{.component = ui::Text("Hero"), .scene = sceneAround};
    auto framed = descriptor_test::host(preview);
    EXPECT_TRUE(framed->find(ui::byText("Scene title")).exists());
    EXPECT_TRUE(framed->find(ui::byText("Hero")).exists());

    auto bare = descriptor_test::host(preview, {.isBare = true});
    EXPECT_FALSE(bare->find(ui::byText("Scene title")).exists());
    EXPECT_TRUE(bare->find(ui::byText("Hero")).exists());

    // The entry is read on every evaluation: switching it redraws the other form.
    framed->updateEnvironment(
        [](ui::EnvironmentValues& environment) { environment.set<StudioPreviewIsBareKey>(true); });
    EXPECT_FALSE(framed->find(ui::byText("Scene title")).exists());
}

// Stands in for the detail screen: redraws the preview when asked and seeds it from a value
// the "inspector" buttons change. The preview's switch lives in a BoundPreview identified by
// its seed, as the descriptors do it.
struct SeededToggleHost : ui::Component<SeededToggleHost> {
    // The two states are separate on purpose. "Redraw" changes only the counter, which evaluates
    // the body again under an unchanged identity, while "Flip seed" changes both the initial value
    // and the identity of the BoundPreview. Without the id, a new initial value would reach a
    // preview that still holds its old state.
    ui::View body(ui::Context& cx) const {
        auto seed = cx.state<bool>("seed", false);
        auto redraws = cx.state<int>("redraws", 0);
        return ui::VStack({
            ui::Button("Redraw", [redraws] { redraws.set(redraws.get() + 1); }),
            ui::Button("Flip seed", [seed] { seed.set(!seed.get()); }),
            ui::Text(std::to_string(redraws.get())),
            BoundPreview<bool>{
                .initial = seed.get(),
                .content =
                    [](ui::Binding<bool> isOn) {
                        // The text reads the binding and the button writes through it, so a tap
                        // shows up in the text only if the preview stores the value and redraws
                        // its content.
                        return ui::VStack(
                            {ui::Text(isOn.get() ? "Pets on" : "Pets off").accessibilityIdentifier("pets"),
                             ui::Button("Switch pets", [isOn] { isOn.set(!isOn.get()); })});
                    }}
                .id(seed.get()),
        });
    }
};

// The order of taps matters. The seed goes from false to true, which gives "Pets on"; the user
// then switches to "Pets off", so the live value now differs from the seed. Only in that state can
// a redraw show whether the live value is kept or overwritten by the seed.
TEST(PreviewScaffoldingTests, BoundPreviewKeepsWhatTheUserChangesUntilItsSeedChanges) {
    auto shown = descriptor_test::host(SeededToggleHost{});
    EXPECT_EQ(shown->find(ui::byId("pets")).text(), "Pets off");

    // A new seed starts the preview from the new value.
    shown->find(ui::byLabel("Flip seed")).tap();
    EXPECT_EQ(shown->find(ui::byId("pets")).text(), "Pets on");

    // What the user changes stays through redraws with the same seed.
    shown->find(ui::byLabel("Switch pets")).tap();
    EXPECT_EQ(shown->find(ui::byId("pets")).text(), "Pets off");
    shown->find(ui::byLabel("Redraw")).tap();
    // The counter proves that the redraw took place; without it the next check could pass on a
    // view that never changed.
    EXPECT_EQ(shown->find(ui::byText("1")).text(), "1");
    EXPECT_EQ(shown->find(ui::byId("pets")).text(), "Pets off");
}

TEST(PreviewScaffoldingTests, ScenesAreAtMost460WideAndExactlyTheirHeight) {
    struct Case {
        const char* name;
        ui::View scene;
        double height;
    };
    // A colour has no size of its own and takes what it is offered, so its frame reveals the size
    // the scene hands to its content.
    const ui::View content = ui::Color::green.accessibilityIdentifier("content");
    for (const Case& c : {Case{"scene", previewScene(content, 430), 430},
                          Case{"screen", PreviewScreen{.height = 520, .content = content}, 520}}) {
        // One window is wider than the limit and one narrower: 800 gives min(800, 460) = 460, and
        // 300 gives 300. Both are 400 high, less than either scene's height.
        for (const double windowWidth : {800.0, 300.0}) {
            auto shown = descriptor_test::host(ui::View(c.scene), {.size = {windowWidth, 400}});
            const ui::Rect frame = shown->find(ui::byId("content")).frame();
            EXPECT_EQ(frame.width(), std::min(windowWidth, 460.0)) << c.name;
            // Taller than the window, still exactly its height.
            EXPECT_EQ(frame.height(), c.height) << c.name;
        }
    }
}

// Each row holds the expected opacity of the strongest shadow in light and in dark appearance.
// Elevated and flat cards differ in the elevated flag alone, so the zero of the flat card is down
// to that flag.
TEST(PreviewScaffoldingTests, ShadowsAreStrongerInDarkAppearanceAndFlatCardsCastNone) {
    struct Case {
        const char* name;
        ui::View view;
        double light;
        double dark;
    };
    const ui::View text = ui::Text("Notes");
    for (const Case& c :
         {Case{"scene", previewScene(text, 400), 0.08, 0.4},
          Case{"screen", PreviewScreen{.height = 400, .content = text}, 0.1, 0.4},
          Case{"elevated card", PreviewCard{.padding = 16, .elevated = true, .content = text}, 0.14, 0.45},
          Case{"flat card", PreviewCard{.padding = 16, .elevated = false, .content = text}, 0, 0}}) {
        for (const bool isDark : {false, true}) {
            auto shown = descriptor_test::host(c.view, {.isDark = isDark});
            const std::vector<double> opacities = descriptor_test::shadowOpacities(shown->displayList());
            const double expected = isDark ? c.dark : c.light;
            // Starting from zero lets a display list without shadows yield 0, the value expected
            // of the flat card. Where several shadows are drawn, only the strongest counts.
            double strongest = 0;
            for (const double opacity : opacities) strongest = std::max(strongest, opacity);
            // The tolerance absorbs small rounding in the opacity and still keeps neighbouring
            // expectations such as 0.08 and 0.1 apart.
            EXPECT_NEAR(strongest, expected, 0.002) << c.name << (isDark ? " dark" : " light");
        }
    }
}

TEST(PreviewScaffoldingTests, CardPadsItsContentAndFillsTheWidthOnTheSurface) {
    auto shown = descriptor_test::host(
        PreviewCard{.padding = 16, .content = ui::Text("Notes")}.accessibilityIdentifier("card"), {.size = {400, 300}});
    const ui::Rect text = shown->find(ui::byText("Notes")).frame();
    // The card takes the full 400 points of the window although its text is far shorter, and the
    // text begins at 0 + 16 because of the padding.
    EXPECT_EQ(shown->find(ui::byId("card")).frame().width(), 400);
    EXPECT_EQ(text.minX(), 16);
    EXPECT_FALSE(descriptor_test::fillsOf(shown->displayList(), roleHex(PelyxColorToken::surface)).empty());
}

// Whether a fill of this colour lies under the whole of `frame`.
bool isBackedBy(const ui::DisplayList& list, const std::string& hex, const ui::Rect& frame) {
    // A single fill has to contain the whole frame; two fills that cover it only between them do
    // not count. The test uses bounding boxes with inclusive edges, so a fill of exactly the
    // frame's size passes, and rounded corners are treated as filled.
    for (const ui::display::FillPath* fill : descriptor_test::fillsOf(list, hex)) {
        const ui::Rect under = fill->path.boundingRect();
        if (under.minX() <= frame.minX() && under.minY() <= frame.minY() && under.maxX() >= frame.maxX() &&
            under.maxY() >= frame.maxY())
            return true;
    }
    // Reached when no fill of the colour contains the frame, which includes the case of no such
    // fill at all.
    return false;
}

TEST(PreviewScaffoldingTests, TextsOutsideCardsStandOnTheThemeNotOnTheBackdrop) {
    // Eyebrows, titles, footnotes and captions drawn in the theme's text colours must not rest
    // on the backdrop, which may be white, black or a checkerboard.
    struct Case {
        // A pointer to the function that builds the descriptor, so each row creates its own
        // descriptor when it is hosted.
        DescriptorBuilder builder;
        const char* text;
        std::string backing;
    };
    const std::string page = roleHex(PelyxColorToken::background);
    // The plate is the surface colour at 0.9 opacity. The opacity is part of the colour string, so
    // an opaque surface fill would not match it.
    const std::string plate = roleHex(PelyxColorToken::surface, false, 0.9);
    for (const Case& c : std::vector<Case>{
             {&SelectionDescriptors::segmentedControl, "RIDERSHIP", page},
             {&SelectionDescriptors::toggle, "Alerts are held back between 22:00 and 7:00.", page},
             {&SelectionDescriptors::picker, "SUBSCRIPTION", page},
             {&FormsDescriptors::textField, "Create your profile", page},
             {&FormsDescriptors::otpField, "Check your phone", page},
             {&FormsDescriptors::searchField, "ON THE MENU", page},
             {&DataDescriptors::table, "Fictitious sample data", plate},
             {&AIDescriptors::thinkingIndicator, "Sample data \u00b7 no model is involved", plate},
             {&AIDescriptors::promptBar, "Sample data \u00b7 no model is involved", plate},
         }) {
        auto host = descriptor_test::previewHost(c.builder, "", {}, {.size = {800, 800}});
        const ui::TestElement text = host->find(ui::byText(c.text));
        // Stops here if the text is missing, since the next check needs its frame.
        ASSERT_TRUE(text.exists()) << c.text;
        EXPECT_TRUE(isBackedBy(host->displayList(), c.backing, text.frame())) << c.text;
    }
}

// Three bars take 32 points and one takes 6, which fits bars of 6 with gaps of 7: 3 × 6 + 2 × 7 =
// 32. An empty list must take no height at all.
TEST(PreviewScaffoldingTests, TextLinesAreExactlyAsHighAsTheirBars) {
    for (const auto& [widths, height] :
         std::vector<std::pair<std::vector<double>, double>>{{{}, 0}, {{1, 0.8, 0.5}, 32}, {{0.4}, 6}}) {
        // The stack's spacing is zero, so the distance between the two texts is the height of the
        // lines alone.
        auto shown =
            descriptor_test::host(ui::VStack(ui::HorizontalAlignment::leading, 0,
                                             {ui::Text("Above"), TextLines{.widths = widths}, ui::Text("Below")}),
                                  {.size = {200, 300}});
        EXPECT_DOUBLE_EQ(
            shown->find(ui::byText("Below")).frame().minY() - shown->find(ui::byText("Above")).frame().maxY(), height)
            << widths.size();
        // The bars are found by their colour, secondary text at 0.28 opacity, which keeps the two
        // neighbouring texts out of the count.
        const auto bars =
            descriptor_test::fillsOf(shown->displayList(), roleHex(PelyxColorToken::textSecondary, false, 0.28));
        // Guards the indexing below. Widths are fractions of the 200 points available, so 0.8 has
        // to give a bar of 160.
        ASSERT_EQ(bars.size(), widths.size());
        for (std::size_t index = 0; index < widths.size(); ++index)
            EXPECT_NEAR(bars[index]->path.boundingRect().width(), widths[index] * 200, 0.01);
    }
}

TEST(PreviewScaffoldingTests, ArtworkRowShowsItsTrailingCaptionOnlyWhenGiven) {
    auto with = descriptor_test::host(
        ArtworkRow{.seed = 2, .title = "Harbour", .subtitle = "Field Recordings", .trailing = "24 min"});
    EXPECT_TRUE(with->find(ui::byText("24 min")).exists());
    EXPECT_EQ(with->find(ui::byText("Harbour")).font().weight, 500);

    // The same row without the trailing text; the subtitle is checked too, to show that the row
    // itself was drawn.
    auto without = descriptor_test::host(ArtworkRow{.seed = 2, .title = "Harbour", .subtitle = "Field Recordings"});
    EXPECT_TRUE(without->find(ui::byText("Field Recordings")).exists());
    EXPECT_FALSE(without->find(ui::byText("24 min")).exists());
}

TEST(PreviewScaffoldingTests, IconTileTintsItsSymbolAndTileWithTheRoleAndStaysSilent) {
    auto shown = descriptor_test::host(IconTile{.symbol = "calendar", .token = PelyxColorToken::success, .side = 50});
    // The role appears twice: at full strength somewhere in the drawing, and as a fill at 0.14
    // opacity behind it.
    EXPECT_TRUE(descriptor_test::paints(shown->displayList(), roleHex(PelyxColorToken::success)));
    EXPECT_FALSE(
        descriptor_test::fillsOf(shown->displayList(), roleHex(PelyxColorToken::success, false, 0.14)).empty());
    // The symbol is decoration, so it has to stay out of what a screen reader announces.
    EXPECT_TRUE(shown->find(ui::bySymbol("calendar")).isHiddenFromAccessibility());
}

using SampleEpisodesTests = EnglishTextsTest;

// The English list is kept from before the switch, so that it can be compared with the list built
// afterwards.
TEST_F(SampleEpisodesTests, LooksUpTitlesAndShowsButNotLengths) {
    const std::vector<SampleEpisode> english = sampleEpisodes();
    // Comes before front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(english.size(), 6U);
    EXPECT_EQ(english.front(), (SampleEpisode{"The shape of quiet rooms", "Field Recordings", "24 min"}));
    EXPECT_EQ(english.back(), (SampleEpisode{"Small tools, long use", "Workshop", "36 min"}));

    // The language is shared state, and sampleEpisodes() has to be called again to see the change.
    StudioL10n::setLanguage("fr");
    const std::vector<SampleEpisode> french = sampleEpisodes();
    EXPECT_NE(french.front().title, english.front().title);
    // Lengths are fixed text, so they read the same in each language.
    EXPECT_EQ(french.front().length, "24 min");
}

}  // namespace

}  // namespace preview_scaffolding_tests
