/*
 * Drives the live previews of the media descriptors through a test host and checks their texts,
 * accessibility values, frames and drawn fills. A host from preview shows one fixed set of values,
 * while one from editableHost holds its changes back until "Apply change" is tapped. The
 * recordings move only while they play and the test advances the host's time, so a tap on Play has
 * to come before the advance. States that settle later are awaited with runUntil, whose condition
 * updates the host before it looks.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "DODivadExamples/SampleArtwork.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/MainActor.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace media_previews_tests {

namespace {

using descriptor_test::editableHost;

using descriptor_test::valuesOf;
using V = InspectorValue;
using MediaPreviewsTests = EnglishTextsTest;
using namespace std::chrono_literals;

// With an empty variant and no changes the host shows the descriptor's defaults. The caller owns
// the host.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {},
                                      const descriptor_test::HostOptions& options = {}) {
    return descriptor_test::previewHost(builder, variant, changes, options);
}

// Searches again on each call, so it reads the label as it stands after the latest tap or advance.
std::string elapsed(ui::TestHost& host) { return host.find(ui::byLabel("Elapsed time")).value(); }

// --- Audio player ---------------------------------------------------------------------------------

TEST_F(MediaPreviewsTests, AudioPreviewRunsItsSilentRecordingInHalfSecondStepsToTheEnd) {
    auto shown = preview(&MediaDescriptors::audioPlayer);
    EXPECT_TRUE(shown->find(ui::byText("Harbour Lines")).exists());
    EXPECT_TRUE(shown->find(ui::byText("The Slow Coast \u00b7 Episode 12")).exists());
    EXPECT_EQ(shown->find(ui::byLabel("Skip Forward")).symbolName(), "goforward.15");
    EXPECT_EQ(elapsed(*shown), "1:16");
    // 76 s elapsed and 139 s remaining add up to the recording's 215 s.
    EXPECT_EQ(shown->find(ui::byLabel("Remaining time")).value(), "2:19");

    shown->advance(2s);
    EXPECT_EQ(elapsed(*shown), "1:16") << "nothing moves while paused";
    shown->find(ui::byLabel("Play")).tap();
    // 0.49 s falls just short of the first step. The next 0.51 s complete one second and so two
    // steps: 76 + 2 * 0.5 = 77, shown as 1:17.
    shown->advance(0.49s);
    EXPECT_EQ(elapsed(*shown), "1:16");
    shown->advance(0.51s);
    EXPECT_EQ(elapsed(*shown), "1:17") << "two steps of half a second";
    // 137.5 s are 275 steps, from 77 to 214.5. The label drops the half second, so the Pause
    // button is what tells that the recording still runs.
    shown->advance(137.5s);
    EXPECT_EQ(elapsed(*shown), "3:34");
    EXPECT_TRUE(shown->find(ui::byLabel("Pause")).exists()) << "half a second before the end";
    shown->advance(0.5s);
    EXPECT_EQ(elapsed(*shown), "3:35");
    EXPECT_TRUE(shown->find(ui::byLabel("Play")).exists()) << "stopped at the end";
    shown->advance(5s);
    EXPECT_EQ(elapsed(*shown), "3:35");

    // Play at the end starts again from the beginning.
    shown->find(ui::byLabel("Play")).tap();
    EXPECT_EQ(elapsed(*shown), "0:00");
    // Three steps reach 1.5 s, which the label cuts to 0:01.
    shown->advance(1.5s);
    EXPECT_EQ(elapsed(*shown), "0:01");
}

TEST_F(MediaPreviewsTests, PausingBetweenTwoTicksAndChangingAValueStopTheClock) {
    auto shown = editableHost(&MediaDescriptors::audioPlayer, {{"skip", V::choice("60")}});
    shown->find(ui::byLabel("Play")).tap();
    // Steps fall at 0.5, 1.0 and 1.5 s, so the position is 77.5 when the pause comes at 1.7 s. A
    // step at 2.0 s would make it 78 and show 1:18, which the wait of 3 s would reveal.
    shown->advance(1.7s);
    shown->find(ui::byLabel("Pause")).tap();
    shown->advance(3s);
    EXPECT_EQ(shown->find(ui::byLabel("Playback position")).value(), "1:17 of 3:35")
        << "the sleep running at the pause never steps";

    shown->find(ui::byLabel("Play")).tap();
    // Playing on moves the position from 77.5 to 79.5, so 1:16 after the change cannot be the old
    // position. The wait after the change shows that no earlier clock drives the new recording.
    shown->advance(2s);
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_EQ(shown->find(ui::byLabel("Skip Forward")).symbolName(), "goforward.60");
    EXPECT_TRUE(shown->find(ui::byLabel("Play")).exists());
    shown->advance(2s);
    EXPECT_EQ(elapsed(*shown), "1:16") << "a new recording, paused at its start";
}

TEST_F(MediaPreviewsTests, AudioPreviewShowsTheWaveformAndTheUnavailableRecordingWhenAsked) {
    // The waveform's played bars take the primary colour where the scrubber has one played
    // track; without artwork the player draws its placeholder tile.
    auto standard = preview(&MediaDescriptors::audioPlayer);
    auto withWaveform = preview(&MediaDescriptors::audioPlayer, "waveform");
    // Counts the primary-coloured fills in the whole display list. Other parts of the player may
    // use that colour too, so the test compares two previews instead of expecting a fixed number.
    const auto playedBars = [](ui::TestHost& host) {
        return descriptor_test::fillsOf(host.displayList(), descriptor_test::roleHex(PelyxColorToken::primary)).size();
    };
    // 76 / 215 * 64 is 22.6, so 22 bars are played in full. They replace one track, which leaves a
    // difference of 21 and a margin of one.
    EXPECT_GE(playedBars(*withWaveform), playedBars(*standard) + 20) << "76 s of 215 s: 22 of 64 bars played";
    EXPECT_EQ(withWaveform->find(ui::byLabel("Skip Forward")).symbolName(), "goforward.30");

    auto unavailable = preview(&MediaDescriptors::audioPlayer, "unavailable");
    EXPECT_TRUE(unavailable->find(ui::byText("Missing recording")).exists());
    EXPECT_TRUE(unavailable->find(ui::byLabel("Media unavailable")).exists());
    EXPECT_FALSE(unavailable->find(ui::byLabel("Play")).exists());

    auto plain = preview(&MediaDescriptors::audioPlayer, "plain");
    EXPECT_TRUE(plain->find(ui::bySymbol("waveform")).exists());
    // The default preview has artwork, so the symbol must be missing here. Without this check, the
    // one above could pass on a symbol drawn in both players.
    EXPECT_FALSE(standard->find(ui::bySymbol("waveform")).exists());
    EXPECT_FALSE(plain->find(ui::byText("The Slow Coast \u00b7 Episode 12")).exists());
}

// --- Waveform ---------------------------------------------------------------------------------------

TEST_F(MediaPreviewsTests, WaveformRowShowsThePlayedTimeOfTheMemo) {
    // The played time is the progress times 215 s, cut to whole seconds: 0.35 gives 75.25 s or
    // 1:15, and 0.75 gives 161.25 s or 2:41. Without a progress the time reads 0:00, but the
    // accessibility value is empty and not 0%.
    struct Case {
        const char* variant;
        const char* elapsed;
        const char* progressValue;
    } cases[] = {{"", "1:15", "35%"}, {"tall", "2:41", "75%"}, {"plain", "0:00", ""}};
    for (const Case& test : cases) {
        auto shown = preview(&MediaDescriptors::waveform, test.variant);
        EXPECT_TRUE(shown->find(ui::byText("Site visit, north stair")).exists()) << test.variant;
        EXPECT_TRUE(shown->find(ui::byText("Voice memo \u00b7 14 March")).exists()) << test.variant;
        EXPECT_TRUE(shown->find(ui::byText(test.elapsed)).exists()) << test.variant;
        EXPECT_TRUE(shown->find(ui::byText("3:35")).exists()) << test.variant;
        // The label describes the samples and is the same for the three variants; only the value
        // follows the progress.
        EXPECT_EQ(shown->find(ui::byLabel("Waveform of 4800 samples, peak level 100%")).value(), test.progressValue)
            << test.variant;
    }
}

// --- Video player -----------------------------------------------------------------------------------

TEST_F(MediaPreviewsTests, VideoPosterRunsItsSilentTrailerAndRestartsWhenTheShapeChanges) {
    // The 4x3 choice waits for the button, so the first frame measured still has the default shape
    // of 16 to 9.
    auto shown = editableHost(&MediaDescriptors::videoPlayer, {{"aspect", V::choice("4x3")}});
    const ui::Rect picture = shown->find(ui::byLabel("The Shore House \u00b7 Trailer")).frame();
    EXPECT_NEAR(picture.width() / picture.height(), 16.0 / 9.0, 0.01);
    EXPECT_EQ(shown->find(ui::byLabel("Skip Forward")).symbolName(), "goforward.10");
    EXPECT_EQ(shown->find(ui::byLabel("Playback position")).value(), "0:48 of 2:14");

    shown->find(ui::byLabel("Play")).tap();
    // 48 + 86 = 134 s, which is exactly the trailer's length of 2:14.
    shown->advance(86s);
    EXPECT_EQ(shown->find(ui::byLabel("Playback position")).value(), "2:14 of 2:14");
    EXPECT_TRUE(shown->find(ui::byLabel("Play")).exists()) << "stopped at the end";

    // Leaves the playback running and away from 0:48, so the reset caused by the new shape can be
    // seen in both the position and the Play button.
    shown->find(ui::byLabel("Play")).tap();
    shown->advance(1s);
    shown->find(ui::byLabel("Apply change")).tap();
    const ui::Rect classic = shown->find(ui::byLabel("The Shore House \u00b7 Trailer")).frame();
    EXPECT_NEAR(classic.width() / classic.height(), 4.0 / 3.0, 0.01);
    EXPECT_EQ(shown->find(ui::byLabel("Playback position")).value(), "0:48 of 2:14");
    EXPECT_TRUE(shown->find(ui::byLabel("Play")).exists());
}

TEST_F(MediaPreviewsTests, VideoSourcesWithoutAnythingToPlayShowThePlate) {
    // The last case empties the label, and the plate then answers to the general name "Video
    // player".
    struct Case {
        const char* variant;
        InspectorValueMap changes;
        const char* label;
    } cases[] = {
        {"unavailable", {}, "The Shore House \u00b7 Trailer"},
        {"emptyPlayer", {}, "The Shore House \u00b7 Trailer"},
        {"", {{"source", V::choice("noPlayer")}, {"label", V::text("")}}, "Video player"},
    };
    for (const Case& test : cases) {
        auto shown = preview(&MediaDescriptors::videoPlayer, test.variant, test.changes);
        // The unavailable state may come after the first update, so the condition updates the host
        // before each look. The wait is limited to five seconds, and the expectation after it
        // repeats the check so that a timeout fails with the variant's name.
        fnd::MainActor::shared().runUntil(
            [&] {
                shown->update();
                return shown->find(ui::byLabel(test.label)).value() == "Media unavailable";
            },
            fnd::seconds(5));
        EXPECT_EQ(shown->find(ui::byLabel(test.label)).value(), "Media unavailable") << test.variant;
        EXPECT_FALSE(shown->find(ui::byLabel("Play")).exists()) << test.variant;
    }
}

// --- Gallery ----------------------------------------------------------------------------------------

std::string thumbnail(int position, int count) {
    // Positions count from one and titles from zero, so position 2 of 9 takes
    // SampleArtwork::title(1). The total is part of the label, so finding a thumbnail also
    // confirms how many items the gallery holds.
    return "Image " + std::to_string(position) + " of " + std::to_string(count) + ", " +
           SampleArtwork::title(position - 1);
}

TEST_F(MediaPreviewsTests, GalleryShowsTheChosenScenesAndOutlinesTheSecond) {
    auto shown = preview(&MediaDescriptors::gallery, "", {}, {.size = {800, 800}});
    EXPECT_TRUE(shown->find(ui::byLabel(thumbnail(2, 9))).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(shown->find(ui::byLabel(thumbnail(1, 9))).traits().contains(ui::AccessibilityTraits::isSelected));
    // The first picture is the wide one although the second is selected, so the featured size does
    // not follow the selection.
    EXPECT_GT(shown->find(ui::byLabel(thumbnail(1, 9))).frame().width(),
              shown->find(ui::byLabel(thumbnail(2, 9))).frame().width())
        << "featured";

    auto large = preview(&MediaDescriptors::gallery, "large", {}, {.size = {800, 800}});
    // 152 is the variant's minimum cell width. Cells may be wider, so this is a lower bound.
    EXPECT_GE(large->find(ui::byLabel(thumbnail(4, 4))).frame().width(), 152);
    // A fifth picture would raise the total in the labels as well, hence 5 of 5 and not 5 of 4.
    EXPECT_FALSE(large->find(ui::byLabel(thumbnail(5, 5))).exists());

    auto grid = preview(&MediaDescriptors::gallery, "grid", {}, {.size = {800, 800}});
    EXPECT_FALSE(grid->find(ui::byLabel(thumbnail(2, 12))).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(grid->find(ui::byLabel(thumbnail(1, 12))).frame().width(),
              grid->find(ui::byLabel(thumbnail(2, 12))).frame().width());

    auto empty = preview(&MediaDescriptors::gallery, "empty");
    EXPECT_TRUE(empty->find(ui::byText("No data")).exists());
}

TEST_F(MediaPreviewsTests, GalleryShowsTheFailingItemInItsFailedState) {
    auto shown = preview(&MediaDescriptors::gallery, "failing", {}, {.size = {800, 800}});
    // Five scenes and the failing item make six. The sixth is labelled with its own description,
    // so thumbnail cannot build its label.
    EXPECT_TRUE(shown->find(ui::byLabel(thumbnail(5, 6))).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("Image 6 of 6, An image that fails to load")).exists());
    fnd::MainActor::shared().runUntil(
        [&] {
            shown->update();
            return shown->find(ui::byText("Media unavailable")).exists();
        },
        fnd::seconds(5));
    // Exactly one match shows that the failure stays with its own item and does not spread to the
    // five scenes.
    EXPECT_EQ(shown->count(ui::byText("Media unavailable")), 1u);
}

// --- Volume control ---------------------------------------------------------------------------------

TEST_F(MediaPreviewsTests, VolumeControlMovesItsOwnLevelUntilAValueChanges) {
    auto shown = editableHost(&MediaDescriptors::volumeControl, {{"value", V::bool_(false)}});
    const ui::TestElement slider = shown->find(ui::byLabel("Volume"));
    EXPECT_EQ(slider.role(), ui::AccessibilityRole::slider);
    EXPECT_EQ(slider.value(), "65%");
    EXPECT_TRUE(shown->find(ui::byText("65%")).exists());
    // One increment adds ten points, from 65% to 75%. The slider is then searched for again, so
    // the check does not depend on the element found before the change.
    slider.increment();
    EXPECT_EQ(shown->find(ui::byLabel("Volume")).value(), "75%");
    EXPECT_TRUE(shown->find(ui::byText("75%")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel(SampleArtwork::title(6))).exists());

    // The change touches only the value text, yet it also discards the level moved in the preview.
    // 65% then remains as the slider's accessibility value, while the visible text is gone.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_EQ(shown->find(ui::byLabel("Volume")).value(), "65%") << "the inspector's level again";
    EXPECT_FALSE(shown->find(ui::byText("65%")).exists());
}

TEST_F(MediaPreviewsTests, MutedVolumeUnmutesToItsLevelAndDisabledIgnoresInput) {
    auto muted = preview(&MediaDescriptors::volumeControl, "muted");
    EXPECT_EQ(muted->find(ui::byLabel("Volume")).value(), "Muted");
    // The preview starts at 0, so there is no earlier level to return to; it goes to 0.4, the
    // unmute level written in the muted snippet.
    muted->find(ui::byLabel("Unmute")).tap();
    EXPECT_EQ(muted->find(ui::byLabel("Volume")).value(), "40%");

    auto disabled = preview(&MediaDescriptors::volumeControl, "disabled");
    const ui::TestElement slider = disabled->find(ui::byLabel("Volume"));
    EXPECT_FALSE(slider.isEnabled());
    // The slider and the mute button are separate ways to change the level, so both are tried, and
    // 25% must survive both.
    slider.drag({80, 0});
    disabled->find(ui::byLabel("Mute")).tap();
    EXPECT_EQ(disabled->find(ui::byLabel("Volume")).value(), "25%");
}

}  // namespace

}  // namespace media_previews_tests
