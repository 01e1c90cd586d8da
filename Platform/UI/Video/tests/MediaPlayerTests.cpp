/*
 * Drives media players, notifications, property loads and the video view from scripts, with no
 * real decoding or waiting. Tests set a scripted player's status, time and frames directly, or
 * give a scripted backend its answers, then check what observers, loads or views receive. Periodic
 * ticks follow the test clock. Load answers and view re-evaluation go through the test host, so
 * `host.update()` has to run between a direct change and a check of its effect on a view or load.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ReadCounter.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/MediaNotifications.h"
#include "Platform/UI/Video/ScriptedMediaBackend.h"
#include "Platform/UI/Video/VideoPlayerView.h"

namespace {

using namespace std::chrono_literals;

TEST(MediaPlayerObservers, TickWhilePlayingAndOnceOnEveryJumpOrStatusChange) {
    fnd::TestClock clock;
    ui::ScriptedMediaPlayer player;
    std::vector<double> ticks;
    player.addPeriodicTimeObserver(0.01, [&](double seconds) { ticks.push_back(seconds); });

    clock.advance(1s);
    EXPECT_TRUE(ticks.empty()) << "no ticks while paused";

    player.play();
    ASSERT_EQ(ticks.size(), 1u) << "starting to play reports the position";
    player.setTime(0.3);
    // `setTime` adds no tick of its own: one from `play` plus two from the clock make the three
    // expected below. The last one still reads 0.3 because advancing the clock does not move the
    // scripted position.
    clock.advance(0.1);  // the interval is raised to 0.05 s: two ticks
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks.back(), 0.3);

    // The clock stands still here, so the 7 can only come from the seek itself.
    player.seek(ui::MediaTime::fromSeconds(7));
    EXPECT_EQ(ticks.back(), 7);
    player.pause();
    // Counted after `pause` returns, so a tick caused by the pause itself is allowed; only later
    // clock ticks would fail the test.
    const std::size_t afterPause = ticks.size();
    clock.advance(1s);
    EXPECT_EQ(ticks.size(), afterPause);
}

TEST(MediaPlayerObservers, StatusObserversSeeEveryChangeAndTheInitialStatusWhenAsked) {
    ui::ScriptedMediaPlayer player;
    std::vector<ui::TimeControlStatus> seen;
    // The trailing `true` asks for the current status at registration, which puts `paused` first
    // in the expected list.
    const auto id =
        player.observeTimeControlStatus([&](ui::TimeControlStatus status) { seen.push_back(status); }, true);
    player.setStatus(ui::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    // Setting the same status again is not a change. Four calls therefore leave three entries: the
    // initial one, one `waitingToPlayAtSpecifiedRate` and `playing`; the last call comes after
    // removal.
    player.setStatus(ui::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    player.setStatus(ui::TimeControlStatus::playing);
    player.removeStatusObserver(id);
    player.setStatus(ui::TimeControlStatus::paused);
    EXPECT_EQ(seen, (std::vector{ui::TimeControlStatus::paused, ui::TimeControlStatus::waitingToPlayAtSpecifiedRate,
                                 ui::TimeControlStatus::playing}));
}

TEST(MediaNotifications, ReachEveryObserverOfTheirKindUntilRemoved) {
    auto item = ui::MediaItem::make("file:///a.wav");
    int ends = 0;
    int failures = 0;
    const auto end =
        ui::MediaNotifications::addObserver(ui::MediaNotification::didPlayToEnd, [&](const auto&) { ++ends; });
    // The comparison adds 1 only when the observer is handed the very item that was posted, so
    // this count also checks the argument.
    const auto failure = ui::MediaNotifications::addObserver(ui::MediaNotification::failedToPlayToEnd,
                                                             [&](const auto& which) { failures += which == item; });
    ui::MediaNotifications::post(ui::MediaNotification::didPlayToEnd, item);
    ui::MediaNotifications::post(ui::MediaNotification::failedToPlayToEnd, item);
    // Only this observer goes away, so the second end notification below leaves `ends` at 1.
    ui::MediaNotifications::removeObserver(end);
    ui::MediaNotifications::post(ui::MediaNotification::didPlayToEnd, item);
    // Observers are registered through static functions and capture locals by reference, so they
    // must be removed before the test returns.
    ui::MediaNotifications::removeObserver(failure);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(failures, 1);
}

TEST(MediaBackend, WithoutABackendPlayersPlayNothingAndLoadsFail) {
    ui::TestHost host(ui::Text("x"));
    auto player = ui::MediaPlayer::make(ui::MediaItem::make("file:///a.wav"));
    player->play();
    EXPECT_EQ(player->timeControlStatus(), ui::TimeControlStatus::paused);
    std::optional<ui::MediaLoadResult> loaded;
    ui::MediaBackend::current().loadProperties("file:///a.wav",
                                               [&](ui::MediaLoadResult result) { loaded = std::move(result); });
    EXPECT_FALSE(loaded) << "answers come later, never inside the call";
    // Delivers the pending failure; `loaded` has to outlive this call because the completion
    // writes to it by reference.
    host.update();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->ok());
}

TEST(MediaBackend, ALoadAwaitedInATaskResumesItWithTheAnswer) {
    ui::ScriptedMediaBackend backend;
    backend.setProperties("file:///a.wav", ui::MediaProperties{true, 12});
    // Declared after the backend so that it is destroyed first and never refers to a dead backend.
    ui::MediaBackend::Installation installed(backend);
    ui::TestHost host(ui::Text("x"));
    std::optional<ui::MediaLoadResult> loaded;
    // The pointer is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // whereas captures live in the lambda object, a temporary that is gone by the time the task
    // resumes.
    auto task = [](std::optional<ui::MediaLoadResult>* out) -> fnd::Task {
        auto result = co_await ui::loadMediaProperties("file:///a.wav");
        *out = std::move(result);
    }(&loaded);
    host.update();
    ASSERT_TRUE(loaded && loaded->ok());
    EXPECT_EQ(**loaded, (ui::MediaProperties{true, 12}));
}

class VideoPlayerViewTest : public ::testing::Test {
protected:
    // Must stay above `host`: members are initialised in declaration order, and the host's view is
    // built from this player.
    std::shared_ptr<ui::ScriptedMediaPlayer> player = [] {
        auto made = std::make_shared<ui::ScriptedMediaPlayer>();
        made->replaceCurrentItem(ui::MediaItem::make("file:///clip.avi"));
        made->setDuration(90);
        return made;
    }();
    ui::TestHost host{ui::VideoPlayerView(player), {.size = {480, 270}}};
};

TEST_F(VideoPlayerViewTest, ShowsTheLatestFrameFittedOnBlack) {
    auto frame = std::make_shared<ui::Bitmap>(160, 90);
    player->showFrame({frame, 1, 0, {}});
    host.update();
    EXPECT_NE(host.dumpLayout().find("Image(bitmap)"), std::string::npos);
}

TEST_F(VideoPlayerViewTest, ControlsPlayPauseSeekAndMute) {
    host.find(ui::byLabel("Play")).tap();
    EXPECT_EQ(player->timeControlStatus(), ui::TimeControlStatus::playing);
    // The button's label follows the status, so finding "Pause" also proves that the view was
    // re-evaluated after the first tap.
    host.find(ui::byLabel("Pause")).tap();
    EXPECT_EQ(player->timeControlStatus(), ui::TimeControlStatus::paused);

    host.find(ui::byLabel("Playback position")).increment();
    // Stops the test here when nothing was sought, since `back()` on an empty list is undefined.
    ASSERT_FALSE(player->seeks().empty());
    EXPECT_GT(player->seeks().back().seconds(), 0);

    host.find(ui::byLabel("Mute")).tap();
    EXPECT_TRUE(player->isMuted());
    host.find(ui::byLabel("Unmute")).tap();
    EXPECT_FALSE(player->isMuted());
}

TEST_F(VideoPlayerViewTest, KeysActOnlyWhileTheViewHasFocus) {
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(player->playCount(), 0);

    host.find(ui::byLabel("Video")).focus();
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(player->timeControlStatus(), ui::TimeControlStatus::playing);
    // Arrows step 5 seconds from the current position: 20 gives 15, then 15 gives 20. A right
    // arrow that ignored the first seek would give 25.
    player->setTime(20);
    host.pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_EQ(player->seeks().back(), ui::MediaTime::fromSeconds(15));
    host.pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(player->seeks().back(), ui::MediaTime::fromSeconds(20));
}

TEST(MediaPlayerObservation, AChangeRunsTheViewsThatReadItAndNotThoseThatReadSomethingElse) {
    using Player = ui::ScriptedMediaPlayer;
    // One change to the player and which of three readers must run again because of it.
    struct Case {
        const char* name;
        std::function<void(Player&)> change;
        bool rerunsFrameReader;
        bool rerunsPositionReader;
        bool rerunsVolumeReader;
    };
    // The rows show two separate groups of state. A new frame reruns the frame and position
    // readers; a seek, playing or a new volume reruns the position and volume readers. An equal
    // volume reruns none, which relies on a new player starting at volume 1.
    const Case cases[] = {
        {"a new frame",
         [](Player& p) {
             p.showFrame({std::make_shared<ui::Bitmap>(4, 4), 2, 1, {}});
         },
         true, true, false},
        {"a seek", [](Player& p) { p.seek(ui::MediaTime::fromSeconds(30)); }, false, true, true},
        {"playing", [](Player& p) { p.play(); }, false, true, true},
        {"the volume", [](Player& p) { p.setVolume(0.25); }, false, true, true},
        {"an equal volume", [](Player& p) { p.setVolume(1); }, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh player and host for each case keep one change from affecting the next.
        auto player = std::make_shared<Player>();
        player->replaceCurrentItem(ui::MediaItem::make("file:///clip.avi"));
        const ui::ReadCounter frame{.read = [player] { return std::to_string(player->currentFrame().number); }};
        const ui::ReadCounter position{.read = [player] { return std::to_string(player->currentTime()); }};
        const ui::ReadCounter volume{.read = [player] { return std::to_string(player->volume()); }};
        ui::TestHost host(ui::VStack({frame, position, volume}));
        // Building the host already runs the readers, so these baselines are taken after it. The
        // checks ask only whether a count grew, not by how much.
        const int frameRuns = *frame.runs;
        const int positionRuns = *position.runs;
        const int volumeRuns = *volume.runs;

        c.change(*player);
        host.update();

        EXPECT_EQ(*frame.runs > frameRuns, c.rerunsFrameReader) << c.name;
        EXPECT_EQ(*position.runs > positionRuns, c.rerunsPositionReader) << c.name;
        EXPECT_EQ(*volume.runs > volumeRuns, c.rerunsVolumeReader) << c.name;
    }
}

}  // namespace
