/*
 * Moves a simulated position along a given duration: play and pause set the flag, seek and advance
 * set the time through one clamping function.
 */
#include "DODivadExamples/SampleAudioPlayback.h"

#include "DODivadMedia/PelyxPlaybackMath.h"

SampleAudioPlayback::SampleAudioPlayback(double duration, Availability availability)
    : SampleAudioPlayback(42, duration, availability) {}

SampleAudioPlayback::SampleAudioPlayback(double currentTime, double duration, Availability availability)
    : PelyxAudioPlayback(
          {.currentTime = currentTime, .duration = duration, .isAvailable = availability == Availability::available}) {}

void SampleAudioPlayback::play() {
    if (!isAvailable()) return;
    if (currentTime() >= duration()) currentTime_.set(0.0);
    isPlaying_.set(true);
}

void SampleAudioPlayback::pause() { isPlaying_.set(false); }

void SampleAudioPlayback::seek(double time) { currentTime_.set(PelyxPlaybackMath::clampedTime(time, duration())); }

void SampleAudioPlayback::advance(double seconds) {
    // Clamping comes first so the end test sees exactly the duration: 133.8 plus 0.5 gives 134 of
    // 134, and playback stops.
    currentTime_.set(PelyxPlaybackMath::clampedTime(currentTime() + seconds, duration()));
    if (currentTime() >= duration()) isPlaying_.set(false);
}
