#pragma once

#include "Platform/UI/Component.h"

#include <memory>
#include <utility>

class SampleAudioPlayback;

/// The clock of a simulated playback, on the content it modifies: while the playback plays,
/// every half second of the main clock moves it forward by half a second, until it pauses or
/// reaches the end. Each change of the playing flag restarts the clock; leaving the screen
/// stops it.
///
///   players.modifier(SamplePlaybackClock{playback})
struct SamplePlaybackClock : ui::ViewModifier<SamplePlaybackClock> {
    explicit SamplePlaybackClock(std::shared_ptr<SampleAudioPlayback> playback) : playback(std::move(playback)) {}

    std::shared_ptr<SampleAudioPlayback> playback;
    ui::View body(ui::Context& cx, ui::View content) const;
};
