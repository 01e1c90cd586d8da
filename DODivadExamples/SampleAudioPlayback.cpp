#include "DODivadExamples/SampleAudioPlayback.h"

#include "DODivadMedia/PelyxPlaybackMath.h"

SampleAudioPlayback::SampleAudioPlayback(double duration, bool isAvailable)
    : SampleAudioPlayback(42, duration, isAvailable) {}

SampleAudioPlayback::SampleAudioPlayback(double currentTime, double duration, bool isAvailable)
    : PelyxAudioPlayback(currentTime, duration, isAvailable) {}

void SampleAudioPlayback::play() {
    if (!isAvailable()) return;
    if (currentTime() >= duration()) currentTime_.set(0.0);
    isPlaying_.set(true);
}

void SampleAudioPlayback::pause() { isPlaying_.set(false); }

void SampleAudioPlayback::seek(double time) { currentTime_.set(PelyxPlaybackMath::clampedTime(time, duration())); }

void SampleAudioPlayback::advance(double seconds) {
    currentTime_.set(PelyxPlaybackMath::clampedTime(currentTime() + seconds, duration()));
    if (currentTime() >= duration()) isPlaying_.set(false);
}
