#pragma once

#include <memory>

#include "DODivadExamples/SampleAudioPlayback.h"
#include "Platform/UI/Component.h"

// The clock of a simulated playback, on the content it modifies: while the playback plays,
// every half second of the main clock moves it forward by half a second, until it pauses or
// reaches the end. Each change of the playing flag restarts the clock; leaving the screen
// stops it, so nothing wakes while paused and a pause between two ticks moves the position
// no further. It reads the playback but does not own it.
//
//   players.modifier(SamplePlaybackClock{.playback = playback})
struct SamplePlaybackClock : ui::ViewModifier<SamplePlaybackClock> {
    static constexpr double step = 0.5;  // seconds

    std::shared_ptr<SampleAudioPlayback> playback;

    ui::View body(ui::Context& cx, ui::View content) const;
};
