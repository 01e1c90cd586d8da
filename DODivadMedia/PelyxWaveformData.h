#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DODivadCore/PelyxRawEnum.h"

// How the samples of one waveform bar combine: the largest amplitude, or the root mean square.
enum class PelyxWaveformAggregation { peak, rms };

template <>
struct PelyxRawEnumTraits<PelyxWaveformAggregation> {
    static constexpr std::array<std::string_view, 2> rawValues{"peak", "rms"};
};

// Reduces audio samples to bars of absolute amplitude in 0...1, in one pass.
namespace PelyxWaveformDownsampler {

inline constexpr int maximumBuckets = 4096;

// |sample| lowered to 1; NaN gives 0.
float normalizedSample(float sample);
// At most `maxBuckets` (clamped to 1...4096) buckets covering the samples in order, bucket
// sizes differing by at most one; one normalized sample per bucket when there are no more
// samples than buckets; nothing for no samples.
std::vector<float> downsample(std::span<const float> samples, int maxBuckets, PelyxWaveformAggregation aggregation);

}  // namespace PelyxWaveformDownsampler

// A waveform ready to draw: the bar levels, how many samples they came from and the largest
// bar. Made once from the samples, never while drawing.
struct PelyxWaveformData {
    std::vector<float> buckets;
    int sampleCount = 0;
    float peak = 0;

    // The data of no samples.
    PelyxWaveformData() = default;
    explicit PelyxWaveformData(std::span<const float> samples, int maxBuckets = 120,
                               PelyxWaveformAggregation aggregation = PelyxWaveformAggregation::peak);

    static PelyxWaveformData empty() { return {}; }

    // The peak in percent, halves away from zero.
    int peakPercent() const;
    // The kit's "pelyx.waveform_summary" with the sample count and peak percent; "pelyx.no_data"
    // without bars.
    std::string accessibilitySummary() const;
    // The bars drawn as played for a progress (clamped to 0...1; none and NaN give 0).
    int playedBucketCount(std::optional<double> progress) const;

    friend bool operator==(const PelyxWaveformData&, const PelyxWaveformData&) = default;
};

// The geometry of waveform bars.
namespace PelyxWaveformLayout {

inline constexpr double barWidthRatio = 0.6;

// None and NaN give none; other values are clamped to 0...1.
std::optional<double> clampedProgress(std::optional<double> progress);
// 60 % of the slot, between 1 and 4 points.
double barWidth(double slotWidth);
// The normalized level times the height, at least 2 points and at most the height.
double barHeight(float level, double height);

}  // namespace PelyxWaveformLayout
