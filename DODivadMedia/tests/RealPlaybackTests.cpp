/*
 * Runs the audio playback and the video view on real files, through a real media backend. Loading,
 * starting and stopping are answered through events, so the tests run the event loop until a
 * condition holds or a time limit passes, instead of checking straight after a call. The media
 * files are made once for the suite, while each test has its own backend.
 */
#include <gtest/gtest.h>

#include "DODivadMedia/PelyxAVAudioPlayback.h"
#include "DODivadMedia/PelyxVideoPlayer.h"
#include "MediaTestSupport.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/Media/SampleMedia.h"
#include "Platform/UI/Video/MediaItem.h"

namespace {

using namespace std::chrono_literals;

// The kit's playback on the Qt Multimedia backend, headless with no sound device, on files
// made for the test: a one-second tone, a short clip, a damaged file and a missing one.
class RealPlaybackTest : public ::testing::Test {
protected:
    // Runs once, before a fixture object exists, which is why the folder is held in a static
    // pointer.
    static void SetUpTestSuite() {
        folder = new std::string(fnd::Files::makeTemporaryDirectory("pelyx-kit-media-tests-").value());
        ASSERT_TRUE(media::SampleMedia::writeTone(path("tone.wav"), 1.0).ok());
        ASSERT_TRUE(media::SampleMedia::writeClip(path("clip.avi"), 320, 180, 25, 1).ok());
        ASSERT_TRUE(media::SampleMedia::writeDamaged(path("damaged.avi")).ok());
    }
    // The files go with the suite: nothing of a run stays in the temporary folder.
    static void TearDownTestSuite() {
        (void)fnd::Files::remove(*folder);
        // The string goes last, because removing the files still reads the folder name from it.
        delete folder;
        folder = nullptr;
    }
    // Works only between the suite's set-up and tear-down, while the folder pointer is set.
    static std::string path(const std::string& name) { return *folder + "/" + name; }

    static inline std::string* folder = nullptr;
    media::QtMediaBackend backend;
    ui::MediaBackend::Installation installed{backend};
};

TEST_F(RealPlaybackTest, PlaysAToneToItsEndThenStartsAgainFromZero) {
    auto playback = PelyxAVAudioPlayback::make(path("tone.wav"), 0.1);
    // The duration is read only after the load has answered, since an unavailable playback reports
    // 0.
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->isAvailable(); }, 10s));
    EXPECT_NEAR(playback->duration(), 1.0, 0.05);

    playback->play();
    // Playing has to be seen first: the later wait for it to stop would otherwise pass at once,
    // before the tone had begun.
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->isPlaying(); }, 10s));
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->currentTime() > 0.3; }, 5s));
    ASSERT_TRUE(media::runEventsUntil([&] { return !playback->isPlaying(); }, 5s));
    EXPECT_EQ(playback->currentTime(), playback->duration()) << "the end puts the position on the duration";

    playback->play();
    // The return to zero shows right after the call, before further events run.
    EXPECT_EQ(playback->currentTime(), 0);
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->isPlaying(); }, 10s));
    playback->pause();
    ASSERT_TRUE(media::runEventsUntil([&] { return !playback->isPlaying(); }, 5s));
    // A position below 0.9 shows that the second run began again, as the first one ended near 1.0.
    EXPECT_LT(playback->currentTime(), 0.9);
}

TEST_F(RealPlaybackTest, SeeksThenPlaysFromThere) {
    auto playback = PelyxAVAudioPlayback::make(path("tone.wav"));
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->isAvailable(); }, 10s));
    playback->seek(0.6);
    // The new position is readable at once, without waiting for the backend.
    EXPECT_EQ(playback->currentTime(), 0.6);
    playback->play();
    ASSERT_TRUE(media::runEventsUntil([&] { return playback->currentTime() > 0.7; }, 5s));
    playback->pause();
}

TEST_F(RealPlaybackTest, AMissingOrDamagedFileIsUnavailableWithoutACrash) {
    for (const std::string name : {"missing.wav", "damaged.avi"}) {
        auto playback = PelyxAVAudioPlayback::make(path(name));
        // Unavailable from the start, it stays so: give the load time to answer.
        media::runEventsUntil([] { return false; }, 1s);
        EXPECT_FALSE(playback->isAvailable()) << name;
        EXPECT_EQ(playback->duration(), 0) << name;
        // On an unavailable playback both calls leave the position at 0, even a seek to 1.
        playback->play();
        playback->seek(1);
        EXPECT_EQ(playback->currentTime(), 0) << name;
    }
}

TEST_F(RealPlaybackTest, TheVideoPlayerShowsAPlayableClipAndThePlateForADamagedOne) {
    auto clip = media_test::host(PelyxVideoPlayer::url(path("clip.avi")));
    // The condition never holds, so the loop runs for the full 1.5 seconds and updates the view as
    // it goes. The absence of the plate means something only once the check has had time to
    // answer.
    media::runEventsUntil(
        [&] {
            clip->update();
            return false;
        },
        1500ms);
    EXPECT_FALSE(clip->find(ui::byText("Media unavailable")).exists());

    auto damaged = media_test::host(PelyxVideoPlayer::url(path("damaged.avi")));
    // Here the wait ends as soon as the plate appears, with ten seconds as the limit.
    EXPECT_TRUE(media::runEventsUntil(
        [&] {
            damaged->update();
            return damaged->find(ui::byText("Media unavailable")).exists();
        },
        10s));
}

}  // namespace
