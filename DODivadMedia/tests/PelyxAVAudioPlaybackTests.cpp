/*
 * Checks how the playback follows its media player, with a scripted backend in place of a real one
 * and a test clock in place of real time, so loads, ticks and end notices happen only when a test
 * asks for them. A test makes its playback through the fixture, drives the playback or the player
 * beneath it and turns the clock to deliver what is pending. Expectations that follow a call
 * without turning the clock therefore concern what happens at once.
 */
#include "DODivadMedia/PelyxAVAudioPlayback.h"

#include <limits>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/ScriptedMediaBackend.h"

namespace {

using namespace std::chrono_literals;

// The playback on a scripted player: a 100-second item that loads at the actor's next turn.
class PelyxAVAudioPlaybackTest : public ::testing::Test {
protected:
    // Two playable items of different length, so a test can tell whose duration arrived, and one
    // that loads but cannot play. A URL not set here serves as the missing file.
    PelyxAVAudioPlaybackTest() {
        backend.setProperties("file:///episode.m4a", ui::MediaProperties{true, 100});
        backend.setProperties("file:///other.m4a", ui::MediaProperties{true, 40});
        backend.setProperties("file:///broken.m4a", ui::MediaProperties{false, 0});
    }
    std::shared_ptr<PelyxAVAudioPlayback> make(const std::string& url = "file:///episode.m4a", double interval = 0.25) {
        auto made = PelyxAVAudioPlayback::make(url, interval);
        // Takes the last player of the backend, so after a second make this member belongs to the
        // second playback.
        player = backend.players().back();
        return made;
    }

    fnd::TestClock clock;
    ui::ScriptedMediaBackend backend;
    // Declared after the backend it refers to, and so destroyed before it.
    ui::MediaBackend::Installation installed{backend};
    std::shared_ptr<ui::ScriptedMediaPlayer> player;
};

TEST_F(PelyxAVAudioPlaybackTest, StartsUnavailableAndLoadsPlayabilityAndDuration) {
    auto playback = make();
    EXPECT_FALSE(playback->isAvailable());
    EXPECT_EQ(playback->duration(), 0);
    playback->play();
    EXPECT_EQ(player->playCount(), 0) << "play is ignored until the item is known to play";
    clock.runUntilIdle();
    EXPECT_TRUE(playback->isAvailable());
    EXPECT_EQ(playback->duration(), 100);

    auto broken = make("file:///broken.m4a");
    auto missing = make("file:///nowhere.m4a");
    clock.runUntilIdle();
    EXPECT_FALSE(broken->isAvailable());
    EXPECT_FALSE(missing->isAvailable());
    EXPECT_EQ(missing->duration(), 0);
}

TEST_F(PelyxAVAudioPlaybackTest, FollowsTimeTicksClampedOnceTheDurationIsKnown) {
    backend.setAnswersAtOnce(false);
    auto playback = make();
    player->setStatus(ui::TimeControlStatus::playing);
    clock.runUntilIdle();
    EXPECT_TRUE(playback->isPlaying());
    player->setTime(12.5);
    clock.advance(0.25);
    EXPECT_EQ(playback->currentTime(), 12.5) << "unclamped while the duration is unknown";
    // Changed before the held load is answered, so the duration that arrives is 10 and not the
    // fixture's 100. The player still stands at 12.5, which the next tick cuts to 10.
    backend.setProperties("file:///episode.m4a", ui::MediaProperties{true, 10});
    backend.resolveAll();
    clock.advance(0.25);
    EXPECT_EQ(playback->currentTime(), 10);
    // A tick below the range is raised to 0; the infinite one after it leaves that 0 in place
    // instead of being cut to 10.
    player->setTime(-1);
    clock.advance(0.25);
    EXPECT_EQ(playback->currentTime(), 0);
    player->setTime(std::numeric_limits<double>::infinity());
    clock.advance(0.25);
    EXPECT_EQ(playback->currentTime(), 0) << "a non-finite tick is ignored";
}

TEST_F(PelyxAVAudioPlaybackTest, SeeksAtOnceToTheClampedTarget) {
    auto playback = make();
    clock.runUntilIdle();
    playback->seek(500);
    EXPECT_EQ(playback->currentTime(), 100);
    // 500 is cut to the duration of 100 seconds, which is 100 × 600 = 60000 units at a timescale
    // of 600.
    EXPECT_EQ(player->seeks().back(), (ui::MediaTime{60000, 600}));
    // A NaN target goes to the start, unlike a non-finite tick, which changes nothing.
    playback->seek(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(playback->currentTime(), 0);
}

TEST_F(PelyxAVAudioPlaybackTest, RewindsAfterTheEndUnlessASeekCameFirst) {
    auto playback = make();
    clock.runUntilIdle();
    playback->play();
    clock.runUntilIdle();
    // The player's last time is 99.9, yet the end notice puts the playback at the full 100.
    player->setTime(99.9);
    player->finishItem();
    clock.runUntilIdle();
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_EQ(playback->currentTime(), 100);

    playback->play();
    EXPECT_EQ(player->seeks().back(), ui::MediaTime::fromSeconds(0));
    EXPECT_EQ(playback->currentTime(), 0);

    player->finishItem();
    clock.runUntilIdle();
    playback->seek(30);
    // Counted after the seek to 30, so only a rewind issued by play itself could change the
    // number.
    const std::size_t seeks = player->seeks().size();
    playback->play();
    EXPECT_EQ(player->seeks().size(), seeks) << "plays on from the sought position";
    EXPECT_EQ(playback->currentTime(), 30);
}

TEST_F(PelyxAVAudioPlaybackTest, IgnoresNoticesOfOtherItemsAndFailsOnItsOwn) {
    auto playback = make();
    clock.runUntilIdle();
    playback->play();
    clock.runUntilIdle();
    // A new item made from the same URL is still another item, so a notice must be matched by the
    // item and not by its address.
    player->finishItem(ui::MediaItem::make("file:///episode.m4a"));
    player->failItem(ui::MediaItem::make("file:///episode.m4a"));
    clock.runUntilIdle();
    EXPECT_TRUE(playback->isPlaying());
    EXPECT_TRUE(playback->isAvailable());

    player->failItem();
    clock.runUntilIdle();
    EXPECT_FALSE(playback->isAvailable());
    EXPECT_FALSE(playback->isPlaying());
    const int plays = player->playCount();
    playback->play();
    playback->seek(10);
    EXPECT_EQ(player->playCount(), plays);
    playback->pause();
    EXPECT_GE(player->pauseCount(), 2) << "pause still reaches the player";
}

TEST_F(PelyxAVAudioPlaybackTest, ReplacingTheItemDropsTheOldLoadAndStartsAgain) {
    // Both loads stay pending until resolveAll, so the first item's answer comes only after that
    // item has been replaced.
    backend.setAnswersAtOnce(false);
    auto playback = make();
    clock.runUntilIdle();
    playback->replaceItem("file:///other.m4a");
    clock.runUntilIdle();
    ASSERT_EQ(backend.pendingCount(), 2u);
    backend.resolveAll();
    clock.runUntilIdle();
    EXPECT_EQ(playback->duration(), 40) << "the first item's answer was dropped";

    playback->replaceItem(std::nullopt);
    EXPECT_FALSE(playback->isAvailable());
    EXPECT_EQ(playback->currentTime(), 0);
    EXPECT_EQ(playback->duration(), 0);
}

TEST_F(PelyxAVAudioPlaybackTest, RaisesTheUpdateIntervalAndLetsGoOfItsPlayer) {
    auto playback = make("file:///episode.m4a", 0.01);
    clock.runUntilIdle();
    playback->play();
    clock.runUntilIdle();
    const std::uint64_t before = playback->notificationCount();
    // Ten steps of 0.01 make 0.1 s, which holds two ticks of 0.05. The time changes at every step,
    // so each tick has a new value to announce.
    for (int tick = 1; tick <= 10; ++tick) {
        player->setTime(tick * 0.01);
        clock.advance(0.01);
    }
    EXPECT_EQ(playback->notificationCount() - before, 2u) << "ticks every 0.05 s, not 0.01 s";

    // The weak pointer shows that neither the player's observers nor pending work own the
    // playback. The time change and end notice sent afterwards must not reach the destroyed
    // object.
    std::weak_ptr<PelyxAVAudioPlayback> weak = playback;
    playback.reset();
    EXPECT_TRUE(weak.expired());
    player->setTime(50);
    clock.advance(1s);
    player->finishItem();
}

}  // namespace
