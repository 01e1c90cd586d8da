/*
 * Drives the backend through the public player, item and notification types, with the backend
 * installed for the length of each test. The sample files are made once for the suite, while each
 * test gets its own backend. Answers and events arrive through the event loop, so the tests
 * register callbacks that write to locals and then run events until a condition holds or a time
 * limit passes.
 */
#include "Platform/Media/QtMediaBackend.h"

#include <optional>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "Platform/Media/SampleMedia.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/MediaNotifications.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace {

using namespace std::chrono_literals;

// Real files played through GStreamer with no sound device: a 1.5 s tone, a 1 s clip, a file
// that does not exist and one that is damaged.
class QtMediaBackendTest : public ::testing::Test {
protected:
    // The assertions leave this function at the first sample that cannot be made, and a clip that
    // fails prints its own reason, such as a missing tool.
    static void SetUpTestSuite() {
        folder = new std::string(fnd::Files::makeTemporaryDirectory("pelyx-media-tests-").value());
        ASSERT_TRUE(media::SampleMedia::writeTone(path("tone.wav"), 1.5).ok());
        auto clip = media::SampleMedia::writeClip(path("clip.avi"), 320, 180, 25, 1);
        ASSERT_TRUE(clip.ok()) << clip.error().message;
        ASSERT_TRUE(media::SampleMedia::writeDamaged(path("damaged.avi")).ok());
    }
    // The files go with the suite: nothing of a run stays in the temporary folder.
    static void TearDownTestSuite() {
        (void)fnd::Files::remove(*folder);
        delete folder;
        folder = nullptr;
    }
    // Usable only between the suite's set-up and tear-down, as it dereferences `folder`.
    static std::string path(const std::string& name) { return *folder + "/" + name; }

    // Turns the callback into a return value by running events until it has answered. After 15 s
    // without an answer the expectation fails, and the caller gets an error to check like any
    // other.
    ui::MediaLoadResult load(const std::string& url) {
        std::optional<ui::MediaLoadResult> result;
        backend.loadProperties(url, [&](ui::MediaLoadResult loaded) { result = std::move(loaded); });
        EXPECT_TRUE(media::runEventsUntil([&] { return result.has_value(); }, 15s));
        return result.value_or(ui::MediaLoadError{"no answer"});
    }

    static inline std::string* folder = nullptr;
    media::QtMediaBackend backend;
    // Declared after the backend, so it is made after it and destroyed before it: the installation
    // never outlasts what it refers to.
    ui::MediaBackend::Installation installed{backend};
};

TEST_F(QtMediaBackendTest, LoadsWhetherFilesPlayAndHowLongTheyAre) {
    const auto tone = load(path("tone.wav"));
    ASSERT_TRUE(tone.ok()) << tone.error().message;
    EXPECT_TRUE(tone->isPlayable);
    EXPECT_NEAR(tone->duration, 1.5, 0.1);

    // Given as a file URL where the other loads use plain paths, so both forms are covered.
    const auto clip = load(media::fileURL(path("clip.avi")));
    ASSERT_TRUE(clip.ok()) << clip.error().message;
    EXPECT_TRUE(clip->isPlayable);
    EXPECT_NEAR(clip->duration, 1.0, 0.1);

    const auto damaged = load(path("damaged.avi"));
    // Either answer will do for a damaged file, a failed load or one that says it is not playable;
    // a missing file has to fail.
    EXPECT_TRUE(!damaged.ok() || !damaged->isPlayable);
    EXPECT_FALSE(load(path("missing.wav")).ok());
}

TEST_F(QtMediaBackendTest, PlaysAToneToItsEndReportingTimeAndStatus) {
    auto item = ui::MediaItem::make(path("tone.wav"));
    auto player = ui::MediaPlayer::make(item);
    std::vector<double> ticks;
    std::vector<ui::TimeControlStatus> statuses;
    const auto tick = player->addPeriodicTimeObserver(0.1, [&](double seconds) { ticks.push_back(seconds); });
    const auto status = player->observeTimeControlStatus([&](ui::TimeControlStatus s) { statuses.push_back(s); }, true);
    bool ended = false;
    const auto end = ui::MediaNotifications::addObserver(
        ui::MediaNotification::didPlayToEnd,
        [&](const std::shared_ptr<ui::MediaItem>& finished) { ended = finished == item; });
    player->play();
    EXPECT_TRUE(media::runEventsUntil([&] { return ended; }, 15s));
    // The end notice and the change to paused may come at different moments, so the status gets a
    // wait of its own.
    EXPECT_TRUE(
        media::runEventsUntil([&] { return player->timeControlStatus() == ui::TimeControlStatus::paused; }, 2s));

    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), ui::TimeControlStatus::paused);
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), ui::TimeControlStatus::playing), statuses.end());
    // A 1.5 s tone observed every 0.1 s has room for about 15 ticks; asking for 5, with the last
    // past 0.8 s, leaves slack for a slow machine.
    ASSERT_GE(ticks.size(), 5u);
    // Also shows that no tick jumps back to the start when the end is reached.
    EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
    EXPECT_GT(ticks.back(), 0.8);
    EXPECT_NEAR(player->duration(), 1.5, 0.1);
    // The callbacks hold references to locals of this test, so they are unregistered before those
    // go.
    player->removeTimeObserver(tick);
    player->removeStatusObserver(status);
    ui::MediaNotifications::removeObserver(end);
}

TEST_F(QtMediaBackendTest, SeeksAndPausesWhereAsked) {
    auto player = ui::MediaPlayer::make(ui::MediaItem::make(path("tone.wav")));
    player->seek(ui::MediaTime::fromSeconds(1.0));
    // Checked before any event has run: the player has to report the place asked for at once, not
    // when the playback gets there.
    EXPECT_DOUBLE_EQ(player->currentTime(), 1.0);
    player->play();
    ASSERT_TRUE(
        media::runEventsUntil([&] { return player->timeControlStatus() == ui::TimeControlStatus::playing; }, 10s));
    ASSERT_TRUE(media::runEventsUntil([&] { return player->currentTime() > 1.1; }, 5s));
    player->pause();
    ASSERT_TRUE(
        media::runEventsUntil([&] { return player->timeControlStatus() == ui::TimeControlStatus::paused; }, 5s));
    const double pausedAt = player->currentTime();
    EXPECT_GE(pausedAt, 1.0);
    // The condition is never true, so this runs events for the full 200 ms. A tone still playing
    // would move on by about 0.2 s, ten times the tolerance below.
    media::runEventsUntil([] { return false; }, 200ms);
    EXPECT_NEAR(player->currentTime(), pausedAt, 0.02);
}

TEST_F(QtMediaBackendTest, DrawsTheFramesOfAVideo) {
    auto player = ui::MediaPlayer::make(ui::MediaItem::make(path("clip.avi")));
    std::uint64_t notifications = player->notificationCount();
    player->play();
    // Ten frames at 25 a second are 0.4 s of the one-second clip, so the wait can be met well
    // before its end.
    ASSERT_TRUE(media::runEventsUntil([&] { return player->currentFrame().number >= 10; }, 15s));
    const ui::VideoFrame frame = player->currentFrame();
    ASSERT_TRUE(frame.image);
    EXPECT_EQ(frame.image->width, 320);
    EXPECT_EQ(frame.image->height, 180);
    // Byte 3 of a pixel is its alpha: video has to come out opaque.
    EXPECT_EQ(frame.image->pixel(10, 10)[3], 255);
    // Ten frames must have brought at least ten notifications since the count taken before
    // playing.
    EXPECT_GT(player->notificationCount(), notifications + 9);
}

TEST_F(QtMediaBackendTest, ReportsAFileThatCannotBePlayed) {
    // Two ways to fail: a file that cannot be opened, and one that opens but holds noise behind
    // its header.
    for (const std::string name : {"missing.wav", "damaged.avi"}) {
        auto item = ui::MediaItem::make(path(name));
        auto player = ui::MediaPlayer::make(item);
        bool failed = false;
        const auto failure = ui::MediaNotifications::addObserver(
            ui::MediaNotification::failedToPlayToEnd,
            [&](const std::shared_ptr<ui::MediaItem>& which) { failed = which == item; });
        player->play();
        // Ends early once the failure is reported for this very item. Frame number 0 then shows
        // that no picture was ever delivered.
        media::runEventsUntil([&] { return failed; }, 5s);
        EXPECT_EQ(player->currentFrame().number, 0u) << name;
        EXPECT_NE(player->timeControlStatus(), ui::TimeControlStatus::playing) << name;
        ui::MediaNotifications::removeObserver(failure);
    }
}

// Without its engine library (not installed beside the program) the backend neither crashes nor
// pretends: loads fail saying why, and players hold their item without playing it.
TEST(QtMediaBackendWithoutEngineTest, FailsLoadsAndKeepsPlayersStill) {
    media::QtMediaBackend backend("/nonexistent/libpelyx-media-engine.so");
    ui::MediaBackend::Installation installed(backend);
    std::optional<ui::MediaLoadResult> result;
    backend.loadProperties("/nonexistent/tone.wav", [&](ui::MediaLoadResult loaded) { result = std::move(loaded); });
    // The answer must not come before loadProperties returns, so a caller can finish its own
    // set-up first, even when the failure is known at once.
    EXPECT_FALSE(result.has_value()) << "answered inside the call";
    ASSERT_TRUE(media::runEventsUntil([&] { return result.has_value(); }, 5s));
    ASSERT_FALSE(result->ok());
    // The tone does not exist either, so naming the library shows that the message gives the
    // engine as the reason and not the media file.
    EXPECT_NE(result->error().message.find("/nonexistent/libpelyx-media-engine.so"), std::string::npos)
        << result->error().message;

    auto item = ui::MediaItem::make("/nonexistent/tone.wav");
    auto player = ui::MediaPlayer::make(item);
    player->play();
    player->seek(ui::MediaTime::fromSeconds(1));
    player->setVolume(0.25);
    // Gives a stray event the time to show up before the checks that nothing has moved.
    media::runEventsUntil([] { return false; }, 100ms);
    EXPECT_EQ(player->currentItem(), item);
    EXPECT_EQ(player->timeControlStatus(), ui::TimeControlStatus::paused);
    // The seek to 1 s leaves no trace, as there is no playback to hold a position.
    EXPECT_EQ(player->currentTime(), 0);
    // The volume is kept by the player itself here. 0.25 is exact in binary, so plain equality
    // works.
    EXPECT_EQ(player->volume(), 0.25);
    EXPECT_FALSE(player->currentFrame().image);
}

}  // namespace
