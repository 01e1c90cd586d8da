#pragma once

// A voice-memo row around a waveform view: a microphone tile with the memo's title and date,
// the waveform, then the elapsed and total times (the elapsed time is the progress, none as 0,
// times the duration) in the user's locale; on the theme's elevated opaque card, at most 420
// points wide.

#include <optional>

#include "Platform/UI/Component.h"

struct WaveformRow : ui::Component<WaveformRow> {
    std::optional<double> progress;
    double duration = 0;  // seconds
    ui::View waveform;

    ui::View body(ui::Context& cx) const;
};
