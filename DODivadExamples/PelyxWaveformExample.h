#pragma once

#include <string_view>
#include <vector>

#include "Platform/UI/Component.h"

// `count` samples in -1...1 of a sine carrier (0.21 radians per sample) under two slow
// envelopes, six and seventeen half-periods across the whole array, so that peak and RMS
// views of it show bursts of different heights. The same count always gives the same
// samples; sample 0 is 0; a count of 0 or less gives none.
std::vector<float> syntheticSignal(int count);

// Waveforms of a synthetic signal: RMS bars with a progress that a slider moves, with and
// without the playhead, peak bars, and a waveform of no samples.
struct PelyxWaveformExample : ui::Component<PelyxWaveformExample> {
    static constexpr std::string_view id = "pelyx-waveform";

    PelyxWaveformExample();
    ui::View body(ui::Context& cx) const;

private:
    double progress_;
};
