/*
 * Exercises the media example screens and the helpers beneath them: a simulated playback, the
 * clock that advances it, a synthetic audio signal and the gallery's image loaders. The helper
 * tests call the objects directly; the screen tests build a view in a test host, find elements by
 * accessibility label or text, act on them and read back the shown values. Time in a host is
 * virtual and moves when a test advances it, so a delay of minutes costs little real time. The
 * gallery is the exception: its loaders run on other threads, so those tests also give the main
 * actor some real time. Parameterized cases at the end put the five screens through the same
 * checks for state, controls and drawing.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadExamples/PelyxAudioPlayerExample.h"
#include "DODivadExamples/PelyxGalleryExample.h"
#include "DODivadExamples/PelyxVideoPlayerExample.h"
#include "DODivadExamples/PelyxVolumeControlExample.h"
#include "DODivadExamples/PelyxWaveformExample.h"
#include "DODivadExamples/SamplePlaybackClock.h"
#include "DODivadExamples/internal/PelyxGalleryExampleItems.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "DODivadMedia/PelyxWaveformData.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Text.h"

using namespace std::chrono_literals;

namespace {

// Passed to `seek` as a position that compares false with every bound, so a plain clamp by
// comparisons could let it through.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The values a player shows for each of its elements called `label`, in screen order.
std::vector<std::string> values(ui::TestHost& host, const std::string& label) {
    // The result holds one entry per match and is empty when nothing matches, so comparing it with
    // a vector of three equal strings checks the number of elements as well as their values.
    std::vector<std::string> shown;
    for (const auto& element : host.findAll(ui::byLabel(label))) shown.push_back(element.value());
    return shown;
}

}  // namespace

// --- The simulated playback ----------------------------------------------------------------

struct PlaybackCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    // In seconds; 215 is shown as 3:35 by the audio screen.
    double duration;
    SampleAudioPlayback::Availability availability;
    // Runs once on a new playback before the checks; an empty function therefore checks the state
    // left by the constructor.
    std::function<void(SampleAudioPlayback&)> act;
    double expectedTime;
    bool expectedPlaying;
};

// Holds no state of its own: each case builds its playback inside the test body, so cases cannot
// affect one another.
class SampleAudioPlaybackTest : public testing::TestWithParam<PlaybackCase> {};

// Short names that keep the rows of the case table below readable.
constexpr auto available = SampleAudioPlayback::Availability::available;
constexpr auto unavailable = SampleAudioPlayback::Availability::unavailable;

// Position and playing flag are checked together, because several operations, such as reaching the
// end, must set both consistently.
TEST_P(SampleAudioPlaybackTest, MovesAsAPlayerWould) {
    const PlaybackCase& c = GetParam();
    SampleAudioPlayback playback(c.duration, c.availability);
    c.act(playback);
    EXPECT_DOUBLE_EQ(playback.currentTime(), c.expectedTime);
    EXPECT_EQ(playback.isPlaying(), c.expectedPlaying);
}

// The start position is 42 whatever the duration is: it stays 42 with a duration of 0, and lies
// past the end with a duration of 30, which is why `play` rewinds to 0 there. Seeking is limited
// to the range from 0 to the duration and works even when the media is unavailable, while `play`
// then has no effect.
INSTANTIATE_TEST_SUITE_P(
    Operations, SampleAudioPlaybackTest,
    testing::Values(
        PlaybackCase{"StartsPausedAt42", 215, available, [](SampleAudioPlayback&) {}, 42, false},
        PlaybackCase{"KeepsTheStartPastAZeroDuration", 0, unavailable, [](SampleAudioPlayback&) {}, 42, false},
        PlaybackCase{"UnavailableNeverPlays", 0, unavailable, [](SampleAudioPlayback& p) { p.play(); }, 42, false},
        PlaybackCase{"UnavailableStillSeeks", 10, unavailable, [](SampleAudioPlayback& p) { p.seek(3); }, 3, false},
        PlaybackCase{"PlaysFromWhereItIs", 215, available, [](SampleAudioPlayback& p) { p.play(); }, 42, true},
        PlaybackCase{"PlayAtTheEndRewinds", 215, available,
                     [](SampleAudioPlayback& p) {
                         // Seeking exactly to the duration leaves the playback paused at its end,
                         // the position from which `play` must go back to 0 instead of stopping at
                         // once.
                         p.seek(215);
                         p.play();
                     },
                     0, true},
        PlaybackCase{"PlayPastAShortDurationRewinds", 30, available, [](SampleAudioPlayback& p) { p.play(); }, 0, true},
        PlaybackCase{"SeekToNaNGivesZero", 215, available, [](SampleAudioPlayback& p) { p.seek(notANumber); }, 0,
                     false},
        PlaybackCase{"SeekBeforeTheStartGivesZero", 215, available, [](SampleAudioPlayback& p) { p.seek(-5); }, 0,
                     false},
        PlaybackCase{"SeekPastTheEndGivesTheDuration", 215, available, [](SampleAudioPlayback& p) { p.seek(900); }, 215,
                     false},
        PlaybackCase{"SeekWhilePlayingKeepsPlaying", 215, available,
                     [](SampleAudioPlayback& p) {
                         // Playing comes first, so the case shows that a later seek moves the
                         // position without clearing the playing flag.
                         p.play();
                         p.seek(100);
                     },
                     100, true},
        PlaybackCase{"AdvanceStopsExactlyAtTheEnd", 215, available,
                     [](SampleAudioPlayback& p) {
                         // 214.8 + 0.5 would be 215.3; the step must be cut to the duration, 215,
                         // and must also end the playing state.
                         p.seek(214.8);
                         p.play();
                         p.advance(0.5);
                     },
                     215, false},
        PlaybackCase{"PauseKeepsThePosition", 215, available,
                     [](SampleAudioPlayback& p) {
                         p.play();
                         // One step of half a second takes 42 to 42.5, and pausing must keep that
                         // fraction rather than round or rewind.
                         p.advance(0.5);
                         p.pause();
                     },
                     42.5, false}),
    [](const testing::TestParamInfo<PlaybackCase>& info) { return info.param.name; });

TEST(SampleAudioPlayback, NotifiesOnlyRealChanges) {
    SampleAudioPlayback playback(215, available);
    // The playback is already paused and already at 42, so neither call changes anything and the
    // count must stay at zero.
    playback.pause();
    playback.seek(42);
    EXPECT_EQ(playback.notificationCount(), 0u);
    // Two real changes, one of the playing flag and one of the position from 42 to 50, give
    // exactly two notifications.
    playback.play();
    playback.seek(50);
    EXPECT_EQ(playback.notificationCount(), 2u);
}

TEST(SamplePlaybackClock, RunsHalfASecondPerPassUntilTheEnd) {
    // The test and the modifier share ownership of this playback, so the test can read the
    // position that the clock writes.
    auto playback = std::make_shared<SampleAudioPlayback>(215, SampleAudioPlayback::Availability::available);
    auto host = example_test::host(ui::View(ui::Text("clock")).modifier(SamplePlaybackClock{.playback = playback}));
    host->advance(2s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 42) << "no clock runs while paused";

    playback->play();
    // Lets the view see the new playing state before virtual time moves, so the clock's first half
    // second starts here.
    host->update();
    host->advance(0.5s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 42.5);
    // 346 passes of half a second take 42 s to 215 s; the last one clears the playing flag.
    host->advance(172s);
    // 42.5 + 172 = 214.5, one pass short of the end, so the flag must still be set; the next half
    // second reaches 215 and clears it.
    EXPECT_DOUBLE_EQ(playback->currentTime(), 214.5);
    EXPECT_TRUE(playback->isPlaying());
    host->advance(0.5s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 215);
    EXPECT_FALSE(playback->isPlaying());
    // Ten more passes would fit in this time; an unchanged position shows that none of them moved
    // it.
    host->advance(5s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 215) << "the clock stops by itself";
}

TEST(SamplePlaybackClock, APauseWithinASleepCancelsThePassInFlight) {
    auto playback = std::make_shared<SampleAudioPlayback>(215, SampleAudioPlayback::Availability::available);
    auto host = example_test::host(ui::View(ui::Text("clock")).modifier(SamplePlaybackClock{.playback = playback}));
    playback->play();
    host->update();
    // Stops inside the first half-second sleep, so no pass has run yet and the position is still
    // 42.
    host->advance(0.3s);
    playback->pause();
    // This update between `pause` and `play` matters: without it the view would find the flag set
    // both before and after, and would have no change to react to.
    host->update();
    playback->play();
    host->update();
    // 0.6 s have now passed since the first `play`. A surviving first clock would have moved the
    // position at 0.5 s, while the second has slept only 0.3 s.
    host->advance(0.3s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 42) << "the first clock was cancelled before its pass";
    // 0.3 + 0.2 completes the second clock's own half second, so exactly one pass runs.
    host->advance(0.2s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 42.5) << "the new clock runs its own half second";
}

TEST(SamplePlaybackClock, StopsWhenTheScreenGoesAway) {
    auto playback = std::make_shared<SampleAudioPlayback>(215, SampleAudioPlayback::Availability::available);
    auto host = example_test::host(ui::View(ui::Text("clock")).modifier(SamplePlaybackClock{.playback = playback}));
    playback->play();
    host->update();
    // Replacing the root removes the view that carries the clock while the playback is still set
    // to playing; six passes would fit in the next three seconds, yet the position must stay at
    // 42.
    host->setRootView(ui::Text("elsewhere"));
    host->advance(3s);
    EXPECT_DOUBLE_EQ(playback->currentTime(), 42);
}

// --- The synthetic signal ------------------------------------------------------------------

TEST(SyntheticSignal, GivesTheSameBoundedSamplesStartingAtZero) {
    // A zero or negative count gives an empty signal instead of a failure or a huge allocation.
    EXPECT_TRUE(syntheticSignal(0).empty());
    EXPECT_TRUE(syntheticSignal(-3).empty());
    for (const int count : {1, 7, 9600, 48000}) {
        const std::vector<float> samples = syntheticSignal(count);
        // A fatal check, because the next line reads the first sample and needs it to exist.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(samples[0], 0.0f) << count;
        // Exact float equality is intended: two calls with the same count must give identical
        // samples, so the signal may not depend on random or leftover state.
        EXPECT_EQ(samples, syntheticSignal(count)) << count;
        // The fatal check leaves the test at the first sample out of range, instead of reporting
        // up to 48000 failures.
        for (const float sample : samples) ASSERT_LE(std::fabs(sample), 1.0f) << count;
    }
}

TEST(SyntheticSignal, ShowsBurstsOfDifferentHeights) {
    // The envelopes make the loudest bar about ten times the quietest, peak or RMS.
    for (const auto aggregation : {PelyxWaveformAggregation::peak, PelyxWaveformAggregation::rms}) {
        const PelyxWaveformData data(syntheticSignal(48000), 96, aggregation);
        // Both results are iterators into `buckets`, so the vector must not be empty when they are
        // dereferenced below.
        const auto [quietest, loudest] = std::minmax_element(data.buckets.begin(), data.buckets.end());
        EXPECT_GT(*loudest, 0.5f);
        // A factor of four leaves room below the roughly tenfold difference, so small changes to
        // the signal do not break the test.
        EXPECT_LT(*quietest, *loudest / 4);
    }
}

// --- Audio player --------------------------------------------------------------------------

class AudioPlayerExampleTest : public testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so every test starts with its own
    // screen, paused at 42 seconds.
    std::unique_ptr<ui::TestHost> host = example_test::host(PelyxAudioPlayerExample(), {.size = {900, 1100}});
};

TEST_F(AudioPlayerExampleTest, OpensPausedAt42OfTheRecordingBesideAnUnavailableOne) {
    // Three equal entries show that the three players agree and that the unavailable one adds no
    // position of its own; 215 seconds read as 3:35.
    EXPECT_EQ(values(*host, "Playback position"), std::vector<std::string>(3, "0:42 of 3:35"));
    EXPECT_EQ(host->count(ui::byLabel("Play")), 3u);
    EXPECT_EQ(host->count(ui::byLabel("Pause")), 0u);
    EXPECT_TRUE(host->find(ui::byLabel("Harbour Lines, Sample data \u00b7 simulated clock, no audio")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Harbour Lines, With a waveform as the seek track")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Harbour Lines, Compact")).exists());
    EXPECT_TRUE(host->find(ui::byText("Missing recording")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Media unavailable")).exists());
    // The index follows the order of the players: the first skips by 15 seconds and the second by
    // 30, so later tests must pick the index that fits their sums.
    EXPECT_EQ(host->find(ui::byLabel("Skip Forward"), 0).symbolName(), "goforward.15");
    EXPECT_EQ(host->find(ui::byLabel("Skip Forward"), 1).symbolName(), "goforward.30");
}

TEST_F(AudioPlayerExampleTest, PlayingTheCompactPlayerMovesAllThreeOnTheHalfSecondClock) {
    // Index 2 is the compact player. Starting the last of the three shows that the playback is
    // shared and not owned by the first.
    host->find(ui::byLabel("Play"), 2).tap();
    EXPECT_EQ(host->count(ui::byLabel("Pause")), 3u);
    // Three passes take 42 to 43.5, which is shown as 0:43: the display drops the fraction. Only
    // two of the players have an elapsed time label.
    host->advance(1.5s);
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "0:43"));
    host->advance(0.5s);
    EXPECT_EQ(values(*host, "Playback position"), std::vector<std::string>(3, "0:44 of 3:35"));

    // Pauses from a different player than the one that started the playback, so control has to
    // work in both directions.
    host->find(ui::byLabel("Pause"), 0).tap();
    host->advance(3s);
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "0:44"));
    EXPECT_EQ(host->count(ui::byLabel("Play")), 3u);
}

TEST_F(AudioPlayerExampleTest, SkippingNearTheEndStopsAllThreeThereAndPlayStartsOver) {
    // The waveform row skips by 30 seconds: 42 + 5 × 30 = 192.
    for (int skip = 0; skip < 5; ++skip) host->find(ui::byLabel("Skip Forward"), 1).tap();
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "3:12"));
    host->find(ui::byLabel("Skip Back"), 0).tap();  // 15 seconds back: 177
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "2:57"));

    host->find(ui::byLabel("Play"), 0).tap();
    // 177 + 40 = 217 lies past the duration of 215, so the playback must stop at 3:35 within this
    // step.
    host->advance(40s);
    EXPECT_EQ(values(*host, "Playback position"), std::vector<std::string>(3, "3:35 of 3:35"));
    EXPECT_EQ(host->count(ui::byLabel("Play")), 3u) << "stopped in the paused state";

    // Played from the end, the recording rewinds to 0 at once, before any time passes; the second
    // that follows then gives 0:01.
    host->find(ui::byLabel("Play"), 1).tap();
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "0:00"));
    host->advance(1s);
    EXPECT_EQ(values(*host, "Elapsed time"), std::vector<std::string>(2, "0:01"));
}

TEST_F(AudioPlayerExampleTest, TheMissingRecordingOffersNothingToPlay) {
    // Only the three shared players have transport buttons; playing one never wakes the fourth.
    host->find(ui::byLabel("Play"), 0).tap();
    host->advance(1s);
    // Exactly three, not four: the missing recording has gained neither a pause button nor a
    // position.
    EXPECT_EQ(host->count(ui::byLabel("Pause")), 3u);
    EXPECT_EQ(host->count(ui::byLabel("Playback position")), 3u);
    EXPECT_TRUE(host->find(ui::byLabel("Media unavailable")).exists());
}

// --- Volume control ------------------------------------------------------------------------

TEST(VolumeControlExample, TheMusicLevelIsAppliedAndTheEffectsStartMuted) {
    auto host = example_test::host(PelyxVolumeControlExample());
    // The controls are found by order: index 0 is the music, 1 the effects and 2 the disabled one.
    const auto music = host->find(ui::byLabel("Volume"), 0);
    EXPECT_EQ(music.value(), "65%");
    EXPECT_TRUE(host->find(ui::byText("Level applied to the player")).exists());
    EXPECT_EQ(host->count(ui::byText("65%")), 2u) << "the control's value and the applied level";

    // One increment adds ten points, 65 to 75, and the applied level must follow, hence two
    // matching texts again.
    host->find(ui::byLabel("Volume"), 0).increment();
    EXPECT_EQ(host->find(ui::byLabel("Volume"), 0).value(), "75%");
    EXPECT_EQ(host->count(ui::byText("75%")), 2u);
    host->find(ui::byLabel("Mute"), 0).tap();
    EXPECT_EQ(host->count(ui::byText("0%")), 2u);

    EXPECT_EQ(host->find(ui::byLabel("Volume"), 1).value(), "Muted");
    // The music was muted just above and now also offers "Unmute" at index 0, so the effects
    // control is at index 1.
    host->find(ui::byLabel("Unmute"), 1).tap();
    EXPECT_EQ(host->find(ui::byLabel("Volume"), 1).value(), "40%") << "its own unmute level";
}

TEST(VolumeControlExample, TheDisabledControlIgnoresInteraction) {
    auto host = example_test::host(PelyxVolumeControlExample());
    const auto disabled = host->find(ui::byLabel("Volume"), 2);
    EXPECT_EQ(disabled.value(), "30%");
    EXPECT_FALSE(disabled.isEnabled());
    disabled.increment();
    // The effects control starts muted and offers "Unmute", so the second "Mute" button belongs to
    // the disabled control.
    host->find(ui::byLabel("Mute"), 1).tap();
    EXPECT_EQ(host->find(ui::byLabel("Volume"), 2).value(), "30%");
}

TEST(VolumeControlExample, FollowsTheLocaleOfTheWindow) {
    auto host = example_test::host(PelyxVolumeControlExample(), {.environment = [](ui::EnvironmentValues& environment) {
                                       environment.set<ui::LocaleKey>(fnd::Locale("fr_FR"));
                                   }});
    // French puts a no-break space before the percent sign; the narrow or the ordinary width is
    // accepted, because locale data may supply either.
    EXPECT_TRUE(host->find(ui::byText("65\u202f%")).exists() || host->find(ui::byText("65\u00a0%")).exists());
}

// --- Video player --------------------------------------------------------------------------

TEST(VideoPlayerExample, ShowsTheControlsOverThePosterAndThreeUnplayableVideos) {
    auto host = example_test::host(PelyxVideoPlayerExample(), {.size = {900, 1400}});
    EXPECT_TRUE(host->find(ui::byLabel("The Shore House \u00b7 Trailer")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Pavilion on the shore")).exists());
    // The position of 42 seconds is set against a trailer of 134 seconds, shown as 2:14.
    EXPECT_EQ(host->find(ui::byLabel("Playback position")).value(), "0:42 of 2:14");
    EXPECT_TRUE(host->find(ui::byLabel("Play")).exists());
    for (const char* label : {"Trailer", "Lecture recording", "Video player"})
        EXPECT_EQ(host->find(ui::byLabel(label)).value(), "Media unavailable") << label;
    const auto poster = host->find(ui::byLabel("The Shore House \u00b7 Trailer")).frame();
    // Width over height is compared with a small tolerance, since layout may round the edges of a
    // frame.
    EXPECT_NEAR(poster.width() / poster.height(), 16.0 / 9, 0.02);
    const auto lecture = host->find(ui::byLabel("Lecture recording")).frame();
    EXPECT_NEAR(lecture.width() / lecture.height(), 4.0 / 3, 0.02);
}

TEST(VideoPlayerExample, PlaysToTheEndOfTheTrailerAndStartsOver) {
    auto host = example_test::host(PelyxVideoPlayerExample(), {.size = {900, 1400}});
    host->find(ui::byLabel("Skip Forward")).tap();  // 10 seconds: 52
    host->find(ui::byLabel("Play")).tap();
    host->advance(2s);
    // Playing hides the controls after three quiet seconds; a tap on the picture brings them back.
    host->advance(2s);
    host->find(ui::byLabel("The Shore House \u00b7 Trailer")).tap();
    // 42 + 10 for the skip + 4 for the two steps of playing gives 56.
    EXPECT_EQ(host->find(ui::byLabel("Playback position")).value(), "0:56 of 2:14");
    // 56 + 80 = 136 lies past the end at 134, so playback stops at 2:14.
    host->advance(80s);
    // Paused at the end, the controls stay without a tap.
    EXPECT_EQ(host->find(ui::byLabel("Playback position")).value(), "2:14 of 2:14");
    host->find(ui::byLabel("Play")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Playback position")).value(), "0:00 of 2:14");
}

// --- Waveform ------------------------------------------------------------------------------

TEST(WaveformExample, TheSliderMovesTheProgressOfBothRMSRows) {
    auto host = example_test::host(PelyxWaveformExample());
    // The label contains the measured peak level, which tells the RMS rows (64%) from the peak row
    // (92%); a change to the signal or its aggregation changes these strings.
    const std::string rms = "Waveform of 48000 samples, peak level 64%";
    EXPECT_EQ(values(*host, rms), (std::vector<std::string>{"35%", "35%"}));
    EXPECT_EQ(host->find(ui::byLabel("Progress")).value(), "0.35");
    EXPECT_EQ(host->find(ui::byLabel("Waveform of 48000 samples, peak level 92%")).value(), "")
        << "the peak row has no progress";

    const auto slider = host->find(ui::byLabel("Progress"));
    // Drags much farther than the window is wide, so the result is the slider's limit and does not
    // depend on its exact width.
    slider.drag({-2000, 0});
    EXPECT_EQ(values(*host, rms), (std::vector<std::string>{"0%", "0%"}));
    host->find(ui::byLabel("Progress")).drag({2000, 0});
    EXPECT_EQ(values(*host, rms), (std::vector<std::string>{"100%", "100%"}));
}

TEST(WaveformExample, KeepsEachRowAtLeastItsMinimumHeightInAShortWindow) {
    // A window too short for the screen squeezes the flexible rows down to their minimums.
    auto host = example_test::host(PelyxWaveformExample(), {.size = {600, 200}});
    const auto empty = host->find(ui::byLabel("No data"));
    // Fatal, because the frame of a missing element would say nothing about the minimum height.
    ASSERT_TRUE(empty.exists());
    // Half a point of slack allows for rounding in the layout.
    EXPECT_GE(empty.frame().height(), 24 - 0.5);
    EXPECT_GE(host->find(ui::byLabel("Waveform of 48000 samples, peak level 92%")).frame().height(), 72 - 0.5);
    EXPECT_GE(host->find(ui::byLabel("Waveform of 48000 samples, peak level 64%"), 1).frame().height(), 48 - 0.5);
}

// --- Gallery ------------------------------------------------------------------------------

namespace {

// Moves the virtual clock in small steps, letting the gallery's loading threads see each step.
void runLoads(ui::TestHost& host, std::chrono::duration<double> duration) {
    // Steps of 20 ms keep a delay from being jumped over in one move. The sum is a `double`, so
    // rounding may add one step: 1.44 s takes about 72 steps and even one more ends at 1.46 s,
    // before a delay of 1.5 s.
    for (std::chrono::duration<double> passed{}; passed < duration; passed += 20ms) {
        host.advance(20ms);
        // The condition is never true, so the main actor's work runs for the whole 5 ms of real
        // time, in which the loading threads can notice the new time and post their results.
        fnd::MainActor::shared().runUntil([] { return false; }, fnd::seconds(0.005));
    }
    // Brings in results that arrived during the last step, so callers see a current view.
    host.update();
}

// Drops the fourth byte, alpha, and widens to `int` so that differences between channels can be
// negative.
std::array<int, 3> rgb(const std::uint8_t* pixel) { return {pixel[0], pixel[1], pixel[2]}; }

// The colour drawn at the centre of the element called `label`.
std::array<int, 3> centreColour(ui::TestHost& host, const std::string& label) {
    // Must be set before `capture`, which needs something to draw with.
    host.setRasterizer(render::sharedRasterizer());
    const ui::Rect frame = host.find(ui::byLabel(label)).frame();
    const ui::Bitmap frameImage = host.capture();
    // Frame coordinates are used directly as pixel coordinates, with the fraction cut off.
    return rgb(frameImage.pixel(static_cast<int>(frame.midX()), static_cast<int>(frame.midY())));
}

bool isNear(const std::array<int, 3>& colour, const std::array<double, 3>& expected, int tolerance) {
    // Expected channels run from 0 to 1 and are scaled to bytes first: 0.85 × 255 = 216.75 rounds
    // to 217, so a tolerance of 2 accepts 215 to 219. Every channel must fit.
    for (std::size_t channel = 0; channel < 3; ++channel)
        if (std::abs(colour[channel] - static_cast<int>(std::lround(expected[channel] * 255))) > tolerance)
            return false;
    return true;
}

// Waits in real time, without moving the virtual clock, for a load that needs no more of it.
bool settles(ui::TestHost& host, const std::function<bool()>& isDone) {
    // 200 attempts of 10 ms give a limit of about two seconds, plus the cost of the checks;
    // success returns early.
    for (int attempt = 0; attempt < 200; ++attempt) {
        fnd::MainActor::shared().runUntil([] { return false; }, fnd::seconds(0.01));
        // The update comes before the check, so that a load finished during the wait is already on
        // screen when the condition captures it.
        host.update();
        if (isDone()) return true;
    }
    return false;
}

// The middle of a gradient (the centre of its thumbnail).
std::array<double, 3> middleOf(int gradient) {
    const ui::Bitmap bitmap = gallery_example::gradientBitmap(gradient);
    // The bitmap is 256 pixels square, so (128, 128) lies next to its exact centre; the result is
    // scaled back to 0 to 1, as `isNear` expects.
    const auto centre = rgb(bitmap.pixel(128, 128));
    return {centre[0] / 255.0, centre[1] / 255.0, centre[2] / 255.0};
}

}  // namespace

TEST(GalleryExampleItems, ListsDrawingsThenGradientsWithTheFailingImageAtPositionEight) {
    const auto& items = galleryExampleItems();
    // Fatal, because the loop below uses each item's index to read the 19 expected entries.
    ASSERT_EQ(items.size(), 19u);
    const std::vector<std::pair<std::string, std::string>> expected{{"drawing-0", "Courtyard walls and a pool"},
                                                                    {"drawing-1", "Harbour towers at dusk"},
                                                                    {"drawing-2", "Arcade in afternoon light"},
                                                                    {"drawing-3", "Pavilion on the shore"},
                                                                    {"drawing-4", "Apartment facade with shutters"},
                                                                    {"drawing-5", "Stone bridge over the river"},
                                                                    {"gradient-0", "Dawn gradient"},
                                                                    {"gradient-1", "Lagoon gradient"},
                                                                    {"broken", "An image that fails to load"},
                                                                    {"gradient-2", "Orchard gradient"},
                                                                    {"gradient-3", "Ember gradient"},
                                                                    {"gradient-4", "Glacier gradient"},
                                                                    {"gradient-5", "Dusk gradient"},
                                                                    {"gradient-6", "Moss gradient"},
                                                                    {"gradient-7", "Coral gradient"},
                                                                    {"gradient-8", "Slate gradient"},
                                                                    {"gradient-9", "Saffron gradient"},
                                                                    {"gradient-10", "Iris gradient"},
                                                                    {"gradient-11", "Tundra gradient"}};
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(items[index].id, expected[index].first);
        EXPECT_EQ(items[index].description, expected[index].second);
        // The six drawings carry an image and the other thirteen items carry a loader, including
        // the broken one, which fails only when its loader is called.
        EXPECT_EQ(items[index].localImage.has_value(), index < 6) << items[index].id;
        EXPECT_EQ(static_cast<bool>(items[index].loader), index >= 6) << items[index].id;
    }
    // Compares addresses, not contents: each call must return the same list.
    EXPECT_EQ(&galleryExampleItems(), &items) << "built once";
}

TEST(GalleryExampleItems, GradientsRunFromTheBottomLeftCornerToTheTopRightOne) {
    // Rows are stored top first: the bottom-left pixel is in the last row.
    struct Case {
        int gradient;
        std::array<double, 3> bottomLeft;
        std::array<double, 3> topRight;
    };
    for (const Case& c :
         {Case{0, {0.85, 0.25, 0.25}, {0.802, 0.85, 0.25}}, Case{8, {0.25, 0.25, 0.85}, {0.85, 0.25, 0.802}}}) {
        const ui::Bitmap bitmap = gallery_example::gradientBitmap(c.gradient);
        ASSERT_EQ(bitmap.width, 256);
        ASSERT_EQ(bitmap.height, 256);
        // x = 0 with y = 255 is the bottom-left corner, x = 255 with y = 0 the top-right one;
        // mixing up the row order would sample the two other corners.
        EXPECT_TRUE(isNear(rgb(bitmap.pixel(0, 255)), c.bottomLeft, 2)) << c.gradient;
        EXPECT_TRUE(isNear(rgb(bitmap.pixel(255, 0)), c.topRight, 2)) << c.gradient;
        // An arbitrary inner pixel must be fully opaque.
        EXPECT_EQ(bitmap.pixel(40, 90)[3], 255);
    }
}

TEST(GalleryExampleItems, GradientColoursStayWithinTheirBand) {
    // 121 evenly spaced positions include both ends, 0 and 1, where a colour formula is most
    // likely to leave its range.
    for (int step = 0; step <= 120; ++step) {
        for (const double value : gallery_example::gradientColor(step / 120.0)) {
            // The tiny margin only absorbs floating-point rounding at the limits.
            EXPECT_GE(value, 0.25 - 1e-12);
            EXPECT_LE(value, 0.85 + 1e-12);
        }
    }
}

TEST(GalleryExampleItems, LoadersWaitOnTheMainClockStopWhenToldAndTheBrokenOneFails) {
    auto host = example_test::host(ui::Text("loading"));
    const auto& items = galleryExampleItems();
    // The loader blocks its caller until the clock reaches its delay, so it needs its own thread
    // while this one moves the clock. `std::launch::async` is essential: a deferred call would not
    // start until `get`. The empty token can never request a stop.
    auto ember = std::async(std::launch::async, [&items] { return items[10].loader({}); });
    runLoads(*host, 1.44s);
    EXPECT_EQ(ember.wait_for(0s), std::future_status::timeout) << "the slow gradient takes a second and a half";
    // Takes the total from about 1.44 s to about 1.54 s, past the delay of 1.5 s; the wait of up
    // to five real seconds below leaves the thread time to draw.
    runLoads(*host, 0.1s);
    ASSERT_EQ(ember.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(ember.get().ok());

    // A stop (the cell went away) ends the wait at once, with no clock moving, and draws nothing.
    std::stop_source stop;
    auto dropped =
        std::async(std::launch::async, [&items, token = stop.get_token()] { return items[10].loader(token); });
    // 50 ms of real time pass with the virtual clock standing still, so the loader must still be
    // waiting; otherwise the stop would prove nothing.
    EXPECT_EQ(dropped.wait_for(50ms), std::future_status::timeout);
    stop.request_stop();
    ASSERT_EQ(dropped.wait_for(5s), std::future_status::ready);
    const auto cancelled = dropped.get();
    ASSERT_FALSE(cancelled.ok());
    EXPECT_EQ(cancelled.error().kind, PelyxGalleryLoadError::Kind::cancelled);

    // Called on the thread that moves the virtual clock, so it can return only if the failure
    // needs no clock time.
    const auto broken = items[8].loader({});
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().kind, PelyxGalleryLoadError::Kind::failed);
}

TEST(GalleryExample, ShowsDrawingsAtOnceGradientsAfterTheirDelaysAndTheFailure) {
    auto host = example_test::host(PelyxGalleryExample(), {.size = {900, 1400}});
    EXPECT_TRUE(
        host
            ->find(ui::byText(
                "Sample data \u00b7 drawings and gradients generated in code, one slow image and one failing image."))
            .exists());
    const auto selected = host->find(ui::byLabel("Image 2 of 19, Harbour towers at dusk"));
    EXPECT_TRUE(selected.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host->find(ui::byLabel("Image 1 of 19, Courtyard walls and a pool"))
                     .traits()
                     .contains(ui::AccessibilityTraits::isSelected));
    // Featured: the first image is twice as wide as the others.
    EXPECT_GT(host->find(ui::byLabel("Image 1 of 19, Courtyard walls and a pool")).frame().width(),
              1.8 * selected.frame().width());

    const std::string dawn = "Image 7 of 19, Dawn gradient";
    const std::string ember = "Image 11 of 19, Ember gradient";
    // Before loading, the cell must not already look like the gradient, or the same comparison
    // after the load would pass without one.
    EXPECT_FALSE(isNear(centreColour(*host, dawn), middleOf(0), 12));
    // 0.3 s covers the delay of 0.12 s but not the 1.5 s of the slow gradient, so one capture can
    // tell the two apart.
    runLoads(*host, 0.3s);
    EXPECT_TRUE(settles(*host, [&] { return isNear(centreColour(*host, dawn), middleOf(0), 12); }))
        << "loaded after 0.12 s";
    EXPECT_TRUE(host->find(ui::byText("Media unavailable")).exists()) << "the broken image fails";
    EXPECT_FALSE(isNear(centreColour(*host, ember), middleOf(3), 12)) << "the slow one is still loading";
    // 0.3 + 1.5 = 1.8 s in total, past the slow gradient's delay.
    runLoads(*host, 1.5s);
    EXPECT_TRUE(settles(*host, [&] { return isNear(centreColour(*host, ember), middleOf(3), 12); }))
        << "loaded after 1.5 s";
}

TEST(GalleryExample, ScrollingBackShowsGradientsFromTheCacheWithoutANewDelay) {
    // A low window shows only part of the gallery, so the first gradients scroll out of view and
    // have to be shown again.
    auto host = example_test::host(PelyxGalleryExample(), {.size = {700, 500}});
    const std::string dawn = "Image 7 of 19, Dawn gradient";
    for (int page = 0; page < 8; ++page) {
        host->scroll({350, 300}, 0, 300);
        // 1.6 s per page is longer than the slowest delay, so the gradients met on the way down
        // can finish loading and enter the cache.
        runLoads(*host, 1.6s);
    }
    EXPECT_TRUE(host->find(ui::byLabel("Image 19 of 19, Tundra gradient")).exists());
    EXPECT_TRUE(settles(
        *host, [&] { return isNear(centreColour(*host, "Image 19 of 19, Tundra gradient"), middleOf(11), 12); }));
    // From here on the test no longer advances the virtual clock, so a gradient that had to wait
    // for its delay again would never appear.
    for (int page = 0; page < 8; ++page) host->scroll({350, 300}, 0, -300);
    host->scroll({350, 300}, 0, 500);  // back to the row of the first gradients
    host->update();
    ASSERT_TRUE(host->find(ui::byLabel(dawn)).exists());
    // `settles` gives only real time, enough to show a cached image but not to complete a new
    // delay.
    EXPECT_TRUE(settles(*host, [&] { return isNear(centreColour(*host, dawn), middleOf(0), 12); }))
        << "shown again without the virtual clock moving";
}

// --- Every media screen --------------------------------------------------------------------

struct MediaScreenCase {
    // Also names the screen in the control walk and the screenshots; the hyphens are removed only
    // for the test name.
    std::string name;
    // Builds a new screen on each call, which the tests rely on to tell fresh state from shared
    // state.
    std::function<ui::View()> make;
    ui::Size size;
    // Changes what the screen shows, as a person would.
    std::function<void(ui::TestHost&)> act;
    // What the screen shows that the action changes.
    std::function<std::string(ui::TestHost&)> read;
};

// Runs the three tests below once for each screen in the table at the end.
class MediaScreensTest : public testing::TestWithParam<MediaScreenCase> {};

TEST_P(MediaScreensTest, ScreensShareNoStateAndStartOverWhenShownAgain) {
    // One test host at a time: hosts share the main actor.
    const MediaScreenCase& c = GetParam();
    // Both screens are built before either is used, so state shared between them would carry the
    // first one's change into the second.
    const ui::View first = c.make();
    const ui::View second = c.make();
    std::string initial;
    {
        // The block destroys this host before the one for the second screen is created.
        auto host = example_test::host(first, {.size = c.size});
        initial = c.read(*host);
        c.act(*host);
        host->advance(1s);
        // Makes sure the action really changes what `read` returns; without this, the equalities
        // below could hold for a screen that ignored it.
        EXPECT_NE(c.read(*host), initial);
        // Shows something else and lets time pass, so the screen is really gone before a new one
        // is put in its place.
        host->setRootView(ui::Text("elsewhere"));
        host->advance(1s);
        host->setRootView(c.make());
        EXPECT_EQ(c.read(*host), initial) << "a screen shown again starts over";
    }
    auto host = example_test::host(second, {.size = c.size});
    EXPECT_EQ(c.read(*host), initial) << "a second screen starts from its own state";
}

TEST_P(MediaScreensTest, WithstandsEveryControlPressedInTurn) {
    // A player set playing comes to rest at the end of its recording, under four minutes.
    const MediaScreenCase& c = GetParam();
    // The longest recording, 215 seconds or 3:35, ends within this patience even when played from
    // the start.
    example_test::walk(c.make(), {.name = c.name, .host = {.size = c.size}, .patience = std::chrono::minutes(4)});
}

TEST_P(MediaScreensTest, DrawsInLightAndDark) {
    const MediaScreenCase& c = GetParam();
    example_test::screenshots(c.make(), c.name, {.size = c.size});
}

// In each row `act` must change what `read` returns: a second of playing moves 0:42 to 0:43,
// unmuting the effects turns "Muted" into 40%, and a skip moves the video from 0:42 to 0:52. The
// index 1 in the volume row reads the effects control, the only one offering "Unmute" at the
// start.
INSTANTIATE_TEST_SUITE_P(
    Screens, MediaScreensTest,
    testing::Values(
        MediaScreenCase{"audio-player",
                        [] { return ui::View(PelyxAudioPlayerExample()); },
                        {760, 1000},
                        [](ui::TestHost& host) { host.find(ui::byLabel("Play")).tap(); },
                        [](ui::TestHost& host) { return host.find(ui::byLabel("Playback position")).value(); }},
        MediaScreenCase{"volume-control",
                        [] { return ui::View(PelyxVolumeControlExample()); },
                        {600, 420},
                        [](ui::TestHost& host) { host.find(ui::byLabel("Unmute")).tap(); },
                        [](ui::TestHost& host) { return host.find(ui::byLabel("Volume"), 1).value(); }},
        MediaScreenCase{"video-player",
                        [] { return ui::View(PelyxVideoPlayerExample()); },
                        {760, 1300},
                        [](ui::TestHost& host) { host.find(ui::byLabel("Skip Forward")).tap(); },
                        [](ui::TestHost& host) { return host.find(ui::byLabel("Elapsed time")).value(); }},
        MediaScreenCase{
            "gallery",
            [] { return ui::View(PelyxGalleryExample()); },
            {760, 900},
            [](ui::TestHost& host) { host.find(ui::byLabel("Image 4 of 19, Pavilion on the shore")).tap(); },
            [](ui::TestHost& host) { return std::to_string(host.count(ui::byText("Image 4 of 19"))); }},
        MediaScreenCase{"waveform",
                        [] { return ui::View(PelyxWaveformExample()); },
                        {700, 640},
                        [](ui::TestHost& host) { host.find(ui::byLabel("Progress")).increment(); },
                        [](ui::TestHost& host) { return host.find(ui::byLabel("Progress")).value(); }}),
    [](const testing::TestParamInfo<MediaScreenCase>& info) {
        // GoogleTest does not allow hyphens in test names, so "audio-player" becomes
        // "audioplayer"; the copy is needed because the parameter is constant.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });
