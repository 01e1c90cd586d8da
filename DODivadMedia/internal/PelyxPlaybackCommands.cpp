/*
 * Turns skip and play/pause requests into calls on a playback, reading its state at the moment of
 * the call; a skip becomes one seek to a time computed from position, signed interval and
 * duration.
 */
#include "DODivadMedia/internal/PelyxPlaybackCommands.h"

#include <cmath>

#include "DODivadMedia/PelyxPlaybackMath.h"

namespace pelyx_media {

void skip(PelyxAudioPlayback& playback, double interval, PelyxSkipDirection direction) {
    const double delta =
        std::isfinite(interval) ? (direction == PelyxSkipDirection::forward ? interval : -interval) : 0;
    playback.seek(PelyxPlaybackMath::skippedTime(playback.currentTime(), delta, playback.duration()));
}

void togglePlayback(PelyxAudioPlayback& playback) {
    if (playback.isPlaying())
        playback.pause();
    else
        playback.play();
}

}  // namespace pelyx_media
