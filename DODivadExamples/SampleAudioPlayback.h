#pragma once

#include "DODivadMedia/PelyxAudioPlayback.h"

// A silent stand-in for a media player, for the example screens and the studio's media
// previews, which ship no recordings: an available playback moves its position forward only
// when a screen's playback clock (SamplePlaybackClock) calls advance(), half a second at a
// time, and stops at the end. It starts paused where it is told, 42 seconds unless said
// otherwise, also when that lies past the duration (a later seek or play brings it back
// within). An unavailable playback never plays; seeking still moves it. Times are seconds.
// Main actor only.
//
//   auto playback = std::make_shared<SampleAudioPlayback>(215, SampleAudioPlayback::Availability::available);
//   playback->play();          // the clock then calls advance(0.5) every half second
class SampleAudioPlayback final : public PelyxAudioPlayback {
public:
    // Whether the playback stands for a recording it can play.
    enum class Availability { available, unavailable };

    SampleAudioPlayback(double duration, Availability availability);
    SampleAudioPlayback(double currentTime, double duration, Availability availability);

    // Plays from the current position, or from 0 when it is at or past the end.
    void play() override;
    void pause() override;
    // Moves to `time` kept within 0 and the duration (NaN gives 0); keeps playing or paused.
    void seek(double time) override;
    // Moves the position forward by `seconds`, stopping (and pausing) at the end.
    void advance(double seconds);
};
