#pragma once

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/UI/Component.h"

#include <string_view>

/// A silent stand-in for a media player: an available playback moves its position forward only
/// when a screen's playback clock calls advance(), half a second at a time, and stops at the
/// end. It starts paused at 42 seconds, also when that lies past the duration (a later seek or
/// play brings it back within). An unavailable playback never plays; seeking still moves it.
/// Times are seconds. Main actor only.
///
///   auto playback = std::make_shared<SampleAudioPlayback>(215, true);
///   playback->play();          // the clock then calls advance(0.5) every half second
class SampleAudioPlayback final : public PelyxAudioPlayback {
public:
    SampleAudioPlayback(double duration, bool isAvailable);

    bool isPlaying() const override { return isPlaying_; }
    double currentTime() const override { return currentTime_; }
    double duration() const override { return duration_; }
    bool isAvailable() const override { return isAvailable_; }

    /// Plays from the current position, or from 0 when it is at or past the end.
    void play() override;
    void pause() override;
    /// Moves to `time` kept within 0 and the duration (NaN gives 0); keeps playing or paused.
    void seek(double time) override;
    /// Moves the position forward by `seconds`, stopping (and pausing) at the end.
    void advance(double seconds);

private:
    bool isPlaying_ = false;
    double currentTime_ = 42;
    double duration_;
    bool isAvailable_;
};

/// The audio player in its expanded and compact styles, with artwork and with a waveform as
/// its seek track, all over one simulated playback, and a player over a recording that cannot
/// be played.
struct PelyxAudioPlayerExample : ui::Component<PelyxAudioPlayerExample> {
    static constexpr std::string_view id = "pelyx-audio-player";

    PelyxAudioPlayerExample();
    ui::View body(ui::Context& cx) const;
};
