/*
 * Synthesises the sample tones behind the media previews, so no recording has to be loaded. One
 * generator fills a float vector, and each public function calls it once, inside a function-local
 * static. Later calls return a reference to the same object, which stays valid until the process
 * ends.
 */
#include "PelyxStudioKit/Descriptors/Media/internal/SampleWaveforms.h"

#include <cmath>

namespace sample_waveforms {
namespace {

// Computed in double precision, stored as floats.
std::vector<float> swellingTone(int count, double frequency, double slow, double phase, double slower) {
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const double x = index;
        // The envelope stays within 0.25 to 1: where either slow sine crosses zero, a quarter of
        // the tone remains, so the waveform has no silent gaps.
        const double envelope = 0.25 + 0.75 * std::abs(std::sin(x / slow + phase) * std::sin(x / slower));
        samples.push_back(static_cast<float>(std::sin(frequency * x) * envelope));
    }
    return samples;
}

}  // namespace
}  // namespace sample_waveforms

const PelyxWaveformData& SampleWaveforms::audioPlayer() {
    using namespace sample_waveforms;
    static const PelyxWaveformData data(swellingTone(2400, 0.37, 61, 0.8, 170), 64, PelyxWaveformAggregation::peak);
    return data;
}

const std::vector<float>& SampleWaveforms::waveformSamples() {
    using namespace sample_waveforms;
    static const std::vector<float> samples = swellingTone(4800, 0.21, 97, 1.3, 310);
    return samples;
}
