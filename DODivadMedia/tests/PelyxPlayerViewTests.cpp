/*
 * Hosts the media views in a test tree and uses them as a person would: elements are found by
 * label, text or identifier, then tapped, dragged, focused or sent keys. Effects are read back
 * from the ManualPlayback's recorded seeks, plays and pauses, from a bound volume, or from what
 * the tree and the display list show afterwards. Because labels change with state (Play becomes
 * Pause, Mute becomes Unmute), tests look elements up again after an action. Countdowns and
 * transitions move only as far as a test advances the host.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadMedia/PelyxAudioPlayer.h"
#include "DODivadMedia/PelyxScrubber.h"
#include "DODivadMedia/PelyxVideoControls.h"
#include "DODivadMedia/PelyxVolumeControl.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "MediaTestSupport.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Testing/ReadCounter.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;
using media_test::ManualPlayback;

// A scrubber over a playback, with the dragged time kept as its owner would.
struct ScrubberHost : ui::Component<ScrubberHost> {
    std::shared_ptr<ManualPlayback> playback;
    // Shared with the test, which cannot reach the view's state itself; body copies the state here
    // on each run.
    std::shared_ptr<std::optional<double>> lastScrub;
    ui::View body(ui::Context& cx) const {
        const auto scrub = cx.state<std::optional<double>>("scrub", std::nullopt);
        *lastScrub = scrub.get();
        // The closure holds its own shared pointer instead of capturing this, so it does not
        // depend on how long this view value lives.
        const auto held = playback;
        // The width of 200 points is what the tests' drag distances are worked out from.
        return ui::View(PelyxScrubber(playback->currentTime(), playback->duration(), ui::Color::blue, ui::Color::gray,
                                      4, scrub.binding(), [held](double time) { held->seek(time); }))
            .frame(200, std::nullopt);
    }
};

TEST(PelyxScrubber, ShowsTheDragAndSeeksOnceOnRelease) {
    for (const auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        auto playback = std::make_shared<ManualPlayback>(0, 100);
        auto scrub = std::make_shared<std::optional<double>>();
        auto host =
            media_test::host(ScrubberHost{.playback = playback, .lastScrub = scrub}, {.layoutDirection = direction});
        const auto slider = host->find(ui::byLabel("Playback position"));
        EXPECT_EQ(slider.role(), ui::AccessibilityRole::slider);
        // 100 seconds are spoken as 1:40.
        EXPECT_EQ(slider.value(), "0:00 of 1:40");

        // From the middle of the track 50 points toward the right edge.
        slider.drag({50, 0});
        // Stops here on failure, since the lines below index the first seek.
        ASSERT_EQ(playback->seeks.size(), 1u);
        // The drag ends at 100 + 50 = 150 of 200 points, a fraction of 0.75. Left to right that is
        // 75 s; right to left it is mirrored to 0.25, or 25 s.
        const double expected = direction == ui::LayoutDirection::leftToRight ? 75 : 25;
        EXPECT_NEAR(playback->seeks[0], expected, 0.5) << "seeks once, with the last dragged time";
        EXPECT_FALSE(*scrub) << "the dragged time is cleared on release";
    }
}

TEST(PelyxScrubber, AdjustsByFivePercentAndIgnoresDragsWithoutADuration) {
    auto playback = std::make_shared<ManualPlayback>(20, 600);
    auto host =
        media_test::host(ScrubberHost{.playback = playback, .lastScrub = std::make_shared<std::optional<double>>()});
    // One adjustment moves to the next mark of 5 % of the item (30 s of 600 s).
    host->find(ui::byLabel("Playback position")).increment();
    ASSERT_EQ(playback->seeks.size(), 1u);
    // The result is a multiple of the 30 s step, not the plain sum 20 + 30 = 50.
    EXPECT_EQ(playback->seeks[0], 60);

    // With a duration of 0 no location maps to a time, so the drag must not reach the seek
    // closure.
    auto empty = std::make_shared<ManualPlayback>(0, 0);
    auto emptyHost =
        media_test::host(ScrubberHost{.playback = empty, .lastScrub = std::make_shared<std::optional<double>>()});
    emptyHost->find(ui::byLabel("Playback position")).drag({60, 0});
    EXPECT_TRUE(empty->seeks.empty());
}

TEST(PelyxAudioPlayback, AChangeRunsOnlyTheViewsThatReadThatProperty) {
    struct Case {
        const char* name;
        std::function<void(ManualPlayback&)> change;
        bool rerunsPositionReader;
        bool rerunsPlayingReader;
    };
    // Neither reader looks at availability, so that change reruns nothing. The last case seeks to
    // the time the playback already has, 12, which must not count as a change.
    const Case cases[] = {
        {"a seek", [](ManualPlayback& p) { p.seek(30); }, true, false},
        {"playing", [](ManualPlayback& p) { p.play(); }, false, true},
        {"becoming unavailable", [](ManualPlayback& p) { p.setAvailable(false); }, false, false},
        {"a seek to where it is", [](ManualPlayback& p) { p.seek(12); }, false, false},
    };
    for (const Case& c : cases) {
        auto playback = std::make_shared<ManualPlayback>(12, 100);
        // Each counter reads a single property, so its reruns show which property the change was
        // reported for.
        const ui::ReadCounter position{.read = [playback] { return std::to_string(playback->currentTime()); }};
        const ui::ReadCounter playing{.read = [playback] { return playback->isPlaying() ? "playing" : "paused"; }};
        auto host = media_test::host(ui::VStack({position, playing}));
        // Hosting already runs both readers, so the counts are taken as a baseline afterwards.
        const int positionRuns = *position.runs;
        const int playingRuns = *playing.runs;

        c.change(*playback);
        host->update();

        // Only whether a reader ran again is checked, not how often.
        EXPECT_EQ(*position.runs > positionRuns, c.rerunsPositionReader) << c.name;
        EXPECT_EQ(*playing.runs > playingRuns, c.rerunsPlayingReader) << c.name;
    }
}

TEST(PelyxAudioPlayer, PlaysPausesAndSkipsThroughThePlayback) {
    auto playback = std::make_shared<ManualPlayback>(95, 100);
    // The glyph shows the rounded interval, 15, while both skips below run into an end of the
    // item: 95 + 14.5 passes 100, and 5 - 14.5 falls below 0.
    auto host = media_test::host(PelyxAudioPlayer(playback, {.title = "Harbour Lines", .skipInterval = 14.5}));
    EXPECT_EQ(host->find(ui::byLabel("Skip Forward")).symbolName(), "goforward.15");
    EXPECT_EQ(host->find(ui::byLabel("Skip Back")).symbolName(), "gobackward.15");

    host->find(ui::byLabel("Play")).tap();
    EXPECT_TRUE(playback->isPlaying());
    EXPECT_TRUE(host->find(ui::byLabel("Pause")).exists());
    host->find(ui::byLabel("Skip Forward")).tap();
    EXPECT_EQ(playback->seeks.back(), 100);
    // Sets the starting point for the backward skip; the tap that follows adds the seek being
    // checked.
    playback->seek(5);
    host->find(ui::byLabel("Skip Back")).tap();
    EXPECT_EQ(playback->seeks.back(), 0);
    EXPECT_EQ(host->find(ui::byLabel("Elapsed time")).value(), "0:00");
    // The spoken remaining time carries no sign, whereas the drawn text has the U+2212 minus.
    EXPECT_EQ(host->find(ui::byLabel("Remaining time")).value(), "1:40");
    EXPECT_EQ(host->find(ui::byText("\u22121:40")).text(), "\u22121:40");
}

TEST(PelyxAudioPlayer, ShowsTheUnavailableStateWithoutControls) {
    // The third argument makes the playback unavailable. Both styles must then drop the play
    // button but keep the title.
    auto playback = std::make_shared<ManualPlayback>(0, 0, false);
    for (const auto style : {PelyxAudioPlayerStyle::expanded, PelyxAudioPlayerStyle::compact}) {
        auto host = media_test::host(PelyxAudioPlayer(playback, {.title = "Missing recording", .style = style}));
        EXPECT_FALSE(host->find(ui::byLabel("Play")).exists());
        EXPECT_TRUE(host->find(ui::byLabel("Media unavailable")).exists());
        EXPECT_TRUE(host->find(ui::byText("Missing recording")).exists());
    }
}

TEST(PelyxAudioPlayer, CompactShowsPlayAndForwardOnly) {
    auto playback = std::make_shared<ManualPlayback>(10, 100);
    // An interval of 0.2 has no numbered symbol, so the plain forward glyph is expected.
    auto host =
        media_test::host(PelyxAudioPlayer(playback, {.skipInterval = 0.2, .style = PelyxAudioPlayerStyle::compact}));
    EXPECT_TRUE(host->find(ui::byLabel("Play")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Skip Forward")).symbolName(), "goforward");
    EXPECT_FALSE(host->find(ui::byLabel("Skip Back")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Elapsed time")).exists());
}

// A player beside a text field, as a screen would place them.
struct PlayerBesideField : ui::Component<PlayerBesideField> {
    std::shared_ptr<ManualPlayback> playback;
    PelyxAudioPlayerStyle style = PelyxAudioPlayerStyle::expanded;
    ui::View body(ui::Context& cx) const {
        const auto text = cx.state<std::string>("text", "");
        // The focusable text can hold focus without being a text field, which separates "focus
        // elsewhere" from "typing".
        return ui::VStack({ui::TextField("Note", text.binding()),
                           ui::Text("Elsewhere").focusable().accessibilityIdentifier("elsewhere"),
                           PelyxAudioPlayer(playback, {.style = style})});
    }
};

// Space belongs to the player unless a text field has focus. The checks build on each other
// through the running counts: play, pause, nothing while typing, then one more play. Each style
// starts with a fresh playback.
TEST(PelyxAudioPlayer, SpaceTogglesPlaybackWheneverThePlayButtonIsOnScreen) {
    for (const auto style : {PelyxAudioPlayerStyle::expanded, PelyxAudioPlayerStyle::compact}) {
        auto playback = std::make_shared<ManualPlayback>(30, 100);
        auto host = media_test::host(PlayerBesideField{.playback = playback, .style = style});
        host->pressKey(ui::KeyEquivalent::space);
        EXPECT_TRUE(playback->isPlaying()) << "nothing has focus";
        host->pressKey(ui::KeyEquivalent::rightArrow);
        host->pressKey(ui::KeyEquivalent::leftArrow);
        EXPECT_TRUE(playback->seeks.empty()) << "the skip buttons have no shortcut";
        host->find(ui::byId("elsewhere")).focus();
        host->pressKey(ui::KeyEquivalent::space);
        EXPECT_EQ(playback->pauses, 1) << "focus on another view";

        // Playback is paused at this point, so any Space leaking out of the field, plain, shifted
        // or typed, would raise the play count to 2.
        host->find(ui::byLabel("Note")).focus();
        host->pressKey(ui::KeyEquivalent::space);
        host->pressKey(ui::KeyEquivalent::space, ui::EventModifiers::shift);
        host->find(ui::byLabel("Note")).typeText("a b");
        EXPECT_EQ(playback->plays, 1) << "a text field keeps Space";

        host->find(ui::byId("elsewhere")).focus();
        // Starting from paused, exactly one toggle gives two plays and one pause. A repeat that
        // toggled as well would show up as a second pause.
        host->holdKey(ui::KeyEquivalent::space, ui::EventModifiers::none, 5);
        EXPECT_EQ(playback->plays, 2) << "a held Space plays once: its repeats toggle nothing";
        EXPECT_EQ(playback->pauses, 1);

        auto missing = std::make_shared<ManualPlayback>(0, 0, false);
        auto unavailable = media_test::host(PlayerBesideField{.playback = missing, .style = style});
        unavailable->pressKey(ui::KeyEquivalent::space);
        EXPECT_EQ(missing->plays, 0) << "no play button, no shortcut";
    }
}

TEST(PelyxVolumeControl, MutesRemembersAndUnmutesTheLastAudibleLevel) {
    // The binding reads and writes this local by reference; it is declared first so that it
    // outlives the host.
    double volume = 0.8;
    ui::Binding<double> binding([&] { return volume; }, [&](const double& level) { volume = level; });
    // With an unmute level of 0, the 0.8 restored below can only come from what the control
    // remembered.
    auto host = media_test::host(PelyxVolumeControl(binding, {.unmuteLevel = 0, .showsValue = true}));
    EXPECT_EQ(host->find(ui::byLabel("Volume")).value(), "80%");
    EXPECT_EQ(host->find(ui::byLabel("Mute")).symbolName(), "speaker.wave.3.fill");
    host->find(ui::byLabel("Mute")).tap();
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(host->find(ui::byLabel("Volume")).value(), "Muted");
    EXPECT_TRUE(host->find(ui::byText("0%")).exists()) << "the percentage shows zero, not the muted word";
    host->find(ui::byLabel("Unmute")).tap();
    EXPECT_EQ(volume, 0.8);

    volume = 0;  // set from outside: nothing is remembered anew
    // Writing the plain variable notifies nobody, so the tree is updated explicitly before Unmute
    // is looked up.
    host->update();
    host->find(ui::byLabel("Unmute")).tap();
    EXPECT_EQ(volume, 0.8);
}

TEST(PelyxVolumeControl, FallsBackToHalfWhenNothingAudibleWasSet) {
    double volume = 0;
    ui::Binding<double> binding([&] { return volume; }, [&](const double& level) { volume = level; });
    // Neither the volume nor the unmute level is audible, which leaves the built-in fallback of
    // 0.5.
    auto host = media_test::host(PelyxVolumeControl(binding, {.unmuteLevel = 0}));
    host->find(ui::byLabel("Unmute")).tap();
    EXPECT_EQ(volume, 0.5);
    // An oversized bound value is shown as 100 %, both spoken and drawn.
    volume = 1.7;
    auto loud = media_test::host(PelyxVolumeControl(binding, {.showsValue = true}));
    EXPECT_EQ(loud->find(ui::byLabel("Volume")).value(), "100%");
    EXPECT_TRUE(loud->find(ui::byText("100%")).exists());
}

// How many times the frame draws the symbol `name`.
std::size_t drawings(ui::TestHost& host, const std::string& name) {
    // Counts in the display list rather than by label, because during a transition the outgoing
    // glyph is still drawn beside the incoming one.
    return std::ranges::count(host.displayList().all<ui::display::DrawSymbol>(), name, &ui::display::DrawSymbol::name);
}

TEST(PelyxMediaSymbols, PlayPauseAndTheSpeakerAreReplacedInAnAnimatedChangeUnlessMotionIsReduced) {
    struct Case {
        const char* name;
        bool isVolume;
        bool isAnimated;
        bool reduceMotion;
    };
    // Covers both controls in three situations: animated, changed without animation, and animated
    // under Reduce Motion. Only the first may show two glyphs at once.
    for (const Case& c : {Case{"play/pause", false, true, false}, Case{"speaker", true, true, false},
                          Case{"play/pause tapped", false, false, false}, Case{"speaker tapped", true, false, false},
                          Case{"play/pause under Reduce Motion", false, true, true},
                          Case{"speaker under Reduce Motion", true, true, true}}) {
        SCOPED_TRACE(c.name);
        auto playback = std::make_shared<ManualPlayback>(0, 100);
        auto volume = std::make_shared<double>(0.8);
        const ui::Binding<double> level([volume] { return *volume; }, [volume](const double& next) { *volume = next; });
        // Wrapping both branches gives the conditional one common type.
        const ui::View control =
            c.isVolume ? ui::View(PelyxVolumeControl(level)) : ui::View(PelyxAudioPlayer(playback));
        // The motion setting is given in every case, false included, so the outcome does not
        // depend on the environment's default.
        auto host = media_test::host(control.modifier(pelyxAccessibilityOverrides({.reduceMotion = c.reduceMotion})));
        const std::string before = c.isVolume ? "speaker.wave.3.fill" : "play.fill";
        const std::string after = c.isVolume ? "speaker.slash.fill" : "pause.fill";
        const auto tap = [&] { host->find(ui::byLabel(c.isVolume ? "Mute" : "Play")).tap(); };
        // The tap runs inside withAnimation, so the state change it causes carries the animation.
        if (c.isAnimated)
            ui::withAnimation(ui::Animation::easeInOut(), tap);
        else
            tap();
        // 50 ms falls within the transition, when an animated change still draws both glyphs.
        host->advance(50ms);
        EXPECT_EQ(drawings(*host, after), 1u);
        EXPECT_EQ(drawings(*host, before), c.isAnimated && !c.reduceMotion ? 1u : 0u)
            << "the old glyph leaves while the new one comes";
        // After another second the transition must be over, with the new glyph alone in every
        // case.
        host->advance(1s);
        EXPECT_EQ(drawings(*host, before), 0u);
        EXPECT_EQ(drawings(*host, after), 1u);
    }
}

TEST(PelyxWaveform, SpeaksItsSummaryAndProgress) {
    std::vector<float> samples(4800, 0.25f);
    // A single louder sample sets the peak. Skipping samples or averaging them would miss the 50 %
    // in the label.
    samples[7] = 0.5f;
    auto host = media_test::host(PelyxWaveform(samples, {.progress = 0.354}));
    const auto waveform = host->find(ui::byLabel("Waveform of 4800 samples, peak level 50%"));
    EXPECT_EQ(waveform.value(), "35%");
    EXPECT_TRUE(waveform.traits().contains(ui::AccessibilityTraits::isImage));
    // Requested minimum heights below 8 are raised to 8.
    EXPECT_EQ(PelyxWaveform(samples, {.minimumHeight = 4}).minimumHeight(), 8);
    // Without samples there is no peak to announce, so the label changes to "No data".
    auto empty = media_test::host(PelyxWaveform(std::vector<float>{}, {}));
    EXPECT_EQ(empty->find(ui::byLabel("No data")).value(), "");
}

// Shares a playback at 48 of 134 seconds and a way to host video controls over it. GoogleTest
// builds a new fixture for each test, so recorded seeks and pauses never carry over.
class PelyxVideoControlsTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualPlayback> playback = std::make_shared<ManualPlayback>(48, 134);
    std::unique_ptr<ui::TestHost> make(bool voiceOver = false) {
        return media_test::host(PelyxVideoControls(playback, {.title = "Trailer", .skipInterval = 15}, ui::Color::teal),
                                {.size = {640, 360}, .voiceOver = voiceOver});
    }
    // Skip Back stands in for the whole set of controls, as its label does not change between
    // playing and paused.
    static bool controlsShown(ui::TestHost& host) { return host.find(ui::byLabel("Skip Back")).exists(); }
};

// The countdown is measured from the last interaction, not from the start of playback. Play is
// tapped at 0 s and Skip Forward at 2 s, so the controls are still up at 4 s and gone at 5.5 s,
// 3.5 s after the skip.
TEST_F(PelyxVideoControlsTest, HideThreeSecondsAfterTheLastInteractionWhilePlaying) {
    auto host = make();
    EXPECT_EQ(host->find(ui::byLabel("Skip Back")).symbolName(), "gobackward.15");
    host->find(ui::byLabel("Play")).tap();
    host->advance(2s);
    EXPECT_TRUE(controlsShown(*host));
    host->find(ui::byLabel("Skip Forward")).tap();  // restarts the countdown
    host->advance(2s);
    EXPECT_TRUE(controlsShown(*host));
    host->advance(1.5s);
    EXPECT_FALSE(controlsShown(*host));

    host->find(ui::byLabel("Trailer")).tap();  // the picture brings them back
    EXPECT_TRUE(controlsShown(*host));
    // Pausing directly on the playback, without touching the controls, is enough to cancel hiding.
    playback->pause();
    host->advance(10s);
    EXPECT_TRUE(controlsShown(*host)) << "paused controls stay";
}

TEST_F(PelyxVideoControlsTest, StayWithAScreenReaderAndGiveWayToThePlateWhenUnavailable) {
    auto host = make(true);
    host->find(ui::byLabel("Play")).tap();
    // Well past the three seconds, yet VoiceOver keeps the controls up while playing.
    host->advance(5s);
    EXPECT_TRUE(controlsShown(*host));

    // Unavailability outranks VoiceOver: the controls go and the message takes their place.
    playback->setAvailable(false);
    host->update();
    EXPECT_FALSE(controlsShown(*host));
    EXPECT_TRUE(host->find(ui::byText("Media unavailable")).exists());
}

TEST_F(PelyxVideoControlsTest, SpacePlaysAndPausesAndCountsAsAnInteraction) {
    auto host = make();
    host->pressKey(ui::KeyEquivalent::space);
    EXPECT_TRUE(playback->isPlaying());
    host->advance(3.5s);
    // The presses below are meant to start from hidden controls, so the test ends here if they are
    // still up.
    ASSERT_FALSE(controlsShown(*host));

    // Hidden controls still take the key; each press shows them and restarts the countdown.
    host->pressKey(ui::KeyEquivalent::space);
    // The first press paused and this one resumes, so the countdown runs again: shown after 2 s,
    // hidden after 3.5 s.
    host->pressKey(ui::KeyEquivalent::space);
    EXPECT_TRUE(playback->isPlaying());
    EXPECT_TRUE(controlsShown(*host));
    host->advance(2s);
    EXPECT_TRUE(controlsShown(*host));
    host->advance(1.5s);
    EXPECT_FALSE(controlsShown(*host));
    EXPECT_TRUE(playback->seeks.empty()) << "the arrows skip nothing";

    // Playback is running and the controls are hidden. One toggle makes this the second pause of
    // the test, and being paused also explains why the controls are back.
    host->holdKey(ui::KeyEquivalent::space, ui::EventModifiers::none, 5);
    EXPECT_FALSE(playback->isPlaying()) << "a held Space pauses once: its repeats toggle nothing";
    EXPECT_EQ(playback->pauses, 2);
    EXPECT_TRUE(controlsShown(*host));
}

TEST(PelyxVideoControls, DrawTheirControlsInTheDarkPaletteOfEveryTheme) {
    // Every built-in theme is tried, since the controls must look light even when the surrounding
    // theme is a light one.
    for (const PelyxTheme& theme : PelyxTheme::builtIn()) {
        // Black is passed as the colour on purpose: a title, time or Play glyph drawn in it would
        // have a luminance of 0 and fail the check.
        auto playback = std::make_shared<ManualPlayback>(48, 134);
        auto host = media_test::host(
            ui::View(PelyxVideoControls(playback, {.title = "Trailer"}, ui::Color::black)).modifier(pelyxTheme(theme)),
            {.size = {640, 360}});
        // Light on dark glass: titles, times and glyphs all read as light colours.
        for (const ui::Query& query : {ui::byText("Trailer"), ui::byLabel("Elapsed time"), ui::byLabel("Play")})
            EXPECT_GT(host->find(query).foregroundColor().relativeLuminance(), 0.5)
                << theme.name << ": " << query.description();
    }
}

}  // namespace
