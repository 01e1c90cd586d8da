#include "DODivadExamples/SampleAudioPlayback.h"

#include "DODivadMedia/PelyxPlaybackMath.h"

SampleAudioPlayback::SampleAudioPlayback(double duration, Availability availability)
    : SampleAudioPlayback(42, duration, availability) {}

SampleAudioPlayback::SampleAudioPlayback(double currentTime, double duration, Availability availability)
    : currentTime_(currentTime), duration_(duration), isAvailable_(availability == Availability::available) {}

void SampleAudioPlayback::play() {
    if (!isAvailable_) return;
    if (currentTime_ >= duration_) setProperty(currentTime_, 0.0);
    setProperty(isPlaying_, true);
}

void SampleAudioPlayback::pause() { setProperty(isPlaying_, false); }

void SampleAudioPlayback::seek(double time) {
    setProperty(currentTime_, PelyxPlaybackMath::clampedTime(time, duration_));
}

void SampleAudioPlayback::advance(double seconds) {
    setProperty(currentTime_, PelyxPlaybackMath::clampedTime(currentTime_ + seconds, duration_));
    if (currentTime_ >= duration_) setProperty(isPlaying_, false);
}
