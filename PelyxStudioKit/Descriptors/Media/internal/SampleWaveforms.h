#pragma once

// The synthetic recordings behind the media previews: a tone under a slow swell, made once per
// process on first use and shared by every preview rebuild.

#include <vector>

#include "DODivadMedia/PelyxWaveformData.h"

namespace SampleWaveforms {

// The audio player's waveform: 2,400 samples of sin(0.37 x) under the envelope
// 0.25 + 0.75 |sin(x / 61 + 0.8) sin(x / 170)|, reduced to 64 peak bars.
const PelyxWaveformData& audioPlayer();

// The waveform preview's raw samples: 4,800 of sin(0.21 x) under the envelope
// 0.25 + 0.75 |sin(x / 97 + 1.3) sin(x / 310)|; the waveform snippet writes the same formula.
const std::vector<float>& waveformSamples();

}  // namespace SampleWaveforms
