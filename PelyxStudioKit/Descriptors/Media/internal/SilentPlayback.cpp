/*
 * Drives a pretend playback by changing its position and playing flag, with no media behind it.
 * The clock modifier ties a task to the playing flag and calls advance after each sleep, and
 * advance clears the flag at the end, which also ends the loop.
 */
#include "PelyxStudioKit/Descriptors/Media/internal/SilentPlayback.h"

#include "DODivadMedia/PelyxPlaybackMath.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/AnyHashable.h"

SilentPlayback::SilentPlayback(double currentTime, double duration, bool isAvailable)
    : currentTime_(currentTime), duration_(duration), isAvailable_(isAvailable) {}

void SilentPlayback::play() {
    if (!isAvailable_) return;
    // Rewinding comes before the flag is set; otherwise the first advance from the end would stop
    // playback again at once.
    if (currentTime_ >= duration_) setProperty(currentTime_, 0.0);
    setProperty(isPlaying_, true);
}

void SilentPlayback::pause() { setProperty(isPlaying_, false); }

void SilentPlayback::seek(double time) { setProperty(currentTime_, PelyxPlaybackMath::clampedTime(time, duration_)); }

void SilentPlayback::advance(double seconds) {
    setProperty(currentTime_, PelyxPlaybackMath::clampedTime(currentTime_ + seconds, duration_));
    if (currentTime_ >= duration_) setProperty(isPlaying_, false);
}

ui::View SilentClock::body(ui::Context&, ui::View content) const {
    return content.task(ui::AnyHashable(playback->isPlaying()), [playback = playback]() -> fnd::Task {
        while (playback->isPlaying()) {
            // A cancelled sleep ends the task: a pause or a vanished view never advances again.
            co_await fnd::sleep(step);
            playback->advance(step);
        }
    });
}
