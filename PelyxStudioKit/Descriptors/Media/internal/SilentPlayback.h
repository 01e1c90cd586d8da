#pragma once

// A playback without sound or picture for the studio's media previews, and the clock that
// moves it while it plays, so the kit's buttons, times and scrubber behave as with a real
// recording: play runs the position on to the end, where it stops; play at the end starts
// again from 0. An unavailable playback ignores play and stays at 0.

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/UI/Component.h"

#include <memory>

class SilentPlayback final : public PelyxAudioPlayback {
public:
    // Paused at `currentTime`.
    SilentPlayback(double currentTime, double duration, bool isAvailable);

    bool isPlaying() const override { return isPlaying_; }
    double currentTime() const override { return currentTime_; }
    double duration() const override { return duration_; }
    bool isAvailable() const override { return isAvailable_; }

    void play() override;
    void pause() override;
    // Keeps playing from the new position when it was playing.
    void seek(double time) override;
    // Moves the position on (clamped to the duration) and stops at the end; the clock's step.
    void advance(double seconds);

private:
    bool isPlaying_ = false;
    double currentTime_;
    const double duration_;
    const bool isAvailable_;
};

// Advances the playback by half a second every half second of the main actor's clock while it
// plays. The ticking restarts whenever the playing state changes and stops with the view, so
// nothing wakes while paused and a pause between two ticks moves the position no further.
struct SilentClock : ui::ViewModifier<SilentClock> {
    static constexpr double step = 0.5;  // seconds

    std::shared_ptr<SilentPlayback> playback;

    ui::View body(ui::Context& cx, ui::View content) const;
};
