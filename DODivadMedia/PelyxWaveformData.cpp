/*
 * Turns raw samples into a short row of levels in 0...1 and derives from them the figures a
 * waveform needs: peak percent, spoken summary, number of played bars and bar sizes. Samples pass
 * through normalizedSample before they are combined, so NaN and overshoot never reach the stored
 * levels. The data and the layout functions share that clamp and the one for progress, so both
 * treat NaN alike.
 */
#include "DODivadMedia/PelyxWaveformData.h"

#include <algorithm>
#include <cmath>

#include "DODivadCore/PelyxL10n.h"

namespace PelyxWaveformDownsampler {

float normalizedSample(float sample) {
    if (std::isnan(sample)) return 0;
    return std::min(std::fabs(sample), 1.0f);
}

std::vector<float> downsample(std::span<const float> samples, int maxBuckets, PelyxWaveformAggregation aggregation) {
    const std::size_t count = samples.size();
    if (count == 0) return {};
    const std::size_t buckets = static_cast<std::size_t>(std::clamp(maxBuckets, 1, maximumBuckets));
    std::vector<float> result;
    if (buckets >= count) {
        result.reserve(count);
        for (float sample : samples) result.push_back(normalizedSample(sample));
        return result;
    }
    result.reserve(buckets);
    for (std::size_t index = 0; index < buckets; ++index) {
        // Integer bounds let the buckets tile the samples without gap or overlap: 10 samples in 4
        // buckets start at 0, 2, 5 and 7 and end at 10.
        const std::size_t start = count * index / buckets;
        const std::size_t end = std::min(count, std::max(start + 1, count * (index + 1) / buckets));
        if (aggregation == PelyxWaveformAggregation::peak) {
            float largest = 0;
            for (std::size_t position = start; position < end; ++position)
                largest = std::max(largest, normalizedSample(samples[position]));
            result.push_back(largest);
        } else {
            double sum = 0;
            for (std::size_t position = start; position < end; ++position) {
                const double value = normalizedSample(samples[position]);
                sum += value * value;
            }
            // Here there are more samples than buckets, so end lies beyond start and the divisor
            // is at least 1.
            result.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(end - start))));
        }
    }
    return result;
}

}  // namespace PelyxWaveformDownsampler

// peak reads buckets, which works because members are initialized in the order of their
// declaration and buckets is declared first.
PelyxWaveformData::PelyxWaveformData(std::span<const float> samples, int maxBuckets,
                                     PelyxWaveformAggregation aggregation)
    : buckets(PelyxWaveformDownsampler::downsample(samples, maxBuckets, aggregation)),
      sampleCount(static_cast<int>(samples.size())),
      peak(buckets.empty() ? 0 : *std::max_element(buckets.begin(), buckets.end())) {}

int PelyxWaveformData::peakPercent() const { return static_cast<int>(std::round(static_cast<double>(peak) * 100)); }

std::string PelyxWaveformData::accessibilitySummary() const {
    if (buckets.empty()) return PelyxL10n::string(PelyxL10n::Key::noData);
    return PelyxL10n::format(PelyxL10n::Key::waveformSummary, {sampleCount, peakPercent()});
}

int PelyxWaveformData::playedBucketCount(std::optional<double> progress) const {
    const auto clamped = PelyxWaveformLayout::clampedProgress(progress);
    if (!clamped) return 0;
    // Rounds down, so a bar counts only once progress has passed all of it: 72 bars at 0.35 give
    // 25.2, hence 25.
    return static_cast<int>(std::floor(static_cast<double>(buckets.size()) * *clamped));
}

namespace PelyxWaveformLayout {

std::optional<double> clampedProgress(std::optional<double> progress) {
    if (!progress || std::isnan(*progress)) return std::nullopt;
    return std::clamp(*progress, 0.0, 1.0);
}

double barWidth(double slotWidth) { return std::clamp(slotWidth * barWidthRatio, 1.0, 4.0); }

double barHeight(float level, double height) {
    const double normalized = PelyxWaveformDownsampler::normalizedSample(level);
    // The outer limit wins over the 2-point minimum: a height of 1 gives a bar of 1, a negative
    // height gives 0.
    return std::min(std::max(height, 0.0), std::max(2.0, normalized * height));
}

}  // namespace PelyxWaveformLayout
