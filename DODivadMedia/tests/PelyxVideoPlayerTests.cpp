/*
 * Checks when the video view shows its "Media unavailable" plate and when it keeps the video,
 * against a scripted backend instead of real media. The fixture registers one playable and one
 * unplayable address and installs the backend for the length of a test. Each test hosts a view and
 * looks for the plate by its text; where the load check itself matters, the answers are held back
 * so that the states before and after them can be told apart.
 */
#include "DODivadMedia/PelyxVideoPlayer.h"

#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/ScriptedMediaBackend.h"

namespace {

class PelyxVideoPlayerTest : public ::testing::Test {
protected:
    PelyxVideoPlayerTest() {
        backend.setProperties("file:///trailer.mp4", ui::MediaProperties{true, 60});
        backend.setProperties("file:///still.png", ui::MediaProperties{false, 0});
    }
    static bool showsPlate(ui::TestHost& host) { return host.find(ui::byText("Media unavailable")).exists(); }

    ui::ScriptedMediaBackend backend;
    // Declared after the backend it refers to, so it is destroyed first and the backend outlives
    // its installation.
    ui::MediaBackend::Installation installed{backend};
};

TEST_F(PelyxVideoPlayerTest, ShowsThePlateAtOnceWithoutAPlayerOrAURL) {
    for (auto view : {PelyxVideoPlayer::player(nullptr), PelyxVideoPlayer::url(std::nullopt)}) {
        auto host = media_test::host(view);
        EXPECT_TRUE(showsPlate(*host));
        const auto plate = host->find(ui::byLabel("Video player"));
        EXPECT_EQ(plate.value(), "Media unavailable");
    }
    EXPECT_TRUE(backend.requests().empty()) << "nothing to load, nothing loaded";

    auto empty = backend.makePlayer();
    auto host = media_test::host(PelyxVideoPlayer::player(empty));
    EXPECT_TRUE(showsPlate(*host)) << "a player without an item";
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(PelyxVideoPlayerTest, ChecksTheURLAndKeepsTheVideoWhenItPlays) {
    // With answers held back, the view stays in its checking state until resolveAll, followed by
    // an update of the host.
    backend.setAnswersAtOnce(false);
    auto host = media_test::host(PelyxVideoPlayer::url("file:///trailer.mp4", 16.0 / 9, "Trailer"));
    ASSERT_EQ(backend.players().size(), 1u) << "the view made its own player";
    EXPECT_FALSE(showsPlate(*host)) << "the video view shows while the check runs";
    EXPECT_TRUE(host->find(ui::byLabel("Trailer")).exists());
    backend.resolveAll();
    host->update();
    EXPECT_FALSE(showsPlate(*host));

    host->setRootView(PelyxVideoPlayer::url("file:///still.png"));
    backend.resolveAll();
    host->update();
    EXPECT_TRUE(showsPlate(*host)) << "an unplayable item ends on the plate";
    EXPECT_EQ(backend.players().size(), 2u) << "a new URL replaces the owned player";

    // The count stays at two requests, one for the trailer and one for the still.
    host->setRootView(PelyxVideoPlayer::url("file:///still.png"));
    host->update();
    EXPECT_EQ(backend.requests().size(), 2u) << "the same URL again checks nothing";
}

TEST_F(PelyxVideoPlayerTest, FailsOnAnItemThatDoesNotLoad) {
    auto player = backend.makePlayer();
    player->replaceCurrentItem(ui::MediaItem::make("file:///missing.mp4"));
    auto host = media_test::host(PelyxVideoPlayer::player(player, 0));
    EXPECT_TRUE(showsPlate(*host));
    // A ratio of 0 counts as no ratio, and 9 comes back as 4.
    EXPECT_FALSE(PelyxVideoPlayer::player(player, 0).aspectRatio());
    EXPECT_EQ(PelyxVideoPlayer::player(player, 9).aspectRatio(), 4);
}

}  // namespace
