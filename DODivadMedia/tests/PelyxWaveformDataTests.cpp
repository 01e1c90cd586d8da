/*
 * Checks the arithmetic behind a waveform: reducing samples to buckets, summarising them, counting
 * the played bars and sizing the bars. No view is hosted; the functions are called directly and
 * compared with values worked out from small inputs. Many cases sit at the edges, such as empty
 * data, NaN, negative numbers and progress outside 0 to 1.
 */
#include "DODivadMedia/PelyxWaveformData.h"

#include <cmath>
#include <limits>
#include <numeric>

#include <gtest/gtest.h>

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Rises from 0 to just below 1, so limiting samples to 1 changes nothing and the peak of a bucket
// is its last sample.
std::vector<float> ramp(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        samples[static_cast<std::size_t>(index)] = static_cast<float>(index) / static_cast<float>(count);
    return samples;
}

TEST(PelyxWaveformDownsampler, ReducesToBucketsCoveringTheSamplesInOrder) {
    EXPECT_TRUE(PelyxWaveformDownsampler::downsample({}, 120, PelyxWaveformAggregation::peak).empty());

    const std::vector<float> ten = ramp(10);
    // Ten samples do not fill 120 buckets, so they come back one for one instead of being
    // stretched.
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(ten, 120, PelyxWaveformAggregation::peak), ten);
    // Buckets over positions 0..<3, 3..<6 and 6..<10: peaks are the last of each.
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(ten, 3, PelyxWaveformAggregation::peak),
              (std::vector<float>{ten[2], ten[5], ten[9]}));
    // A bucket count of 0 or below is raised to 1, and 10000 is held to 4096.
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(ten, 0, PelyxWaveformAggregation::peak).size(), 1u);
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(ten, -4, PelyxWaveformAggregation::peak).size(), 1u);
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(ramp(20000), 10000, PelyxWaveformAggregation::rms).size(), 4096u);
}

TEST(PelyxWaveformDownsampler, NormalizesSamplesBeforeTakingPeakOrRootMeanSquare) {
    // The samples normalise to 1, 0 and 0.5: the sign is dropped, the magnitude stops at 1 and NaN
    // becomes 0. Their mean square is (1 + 0 + 0.25) / 3, about 0.417, with a root of about 0.645.
    const std::vector<float> samples{-2, nan, 0.5};
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(samples, 5, PelyxWaveformAggregation::peak),
              (std::vector<float>{1, 0, 0.5}));
    EXPECT_EQ(PelyxWaveformDownsampler::downsample(samples, 1, PelyxWaveformAggregation::peak),
              (std::vector<float>{1}));
    const auto rms = PelyxWaveformDownsampler::downsample(samples, 1, PelyxWaveformAggregation::rms);
    ASSERT_EQ(rms.size(), 1u);
    EXPECT_NEAR(rms[0], std::sqrt(1.25 / 3), 1e-6);
}

TEST(PelyxWaveformData, SummarisesAndCountsPlayedBars) {
    const PelyxWaveformData none;
    EXPECT_TRUE(none.buckets.empty());
    EXPECT_EQ(none.peak, 0);
    EXPECT_EQ(none.accessibilitySummary(), "No data");
    EXPECT_EQ(none, PelyxWaveformData::empty());

    // The 4800 samples give 120 buckets of 40. The single loud sample at position 100 must still
    // set the peak, which an average over its bucket would hide.
    std::vector<float> samples(4800, 0.1f);
    samples[100] = 0.5f;
    const PelyxWaveformData data(samples);
    EXPECT_EQ(data.buckets.size(), 120u);
    EXPECT_EQ(data.sampleCount, 4800);
    EXPECT_EQ(data.peakPercent(), 50);
    EXPECT_EQ(data.accessibilitySummary(), "Waveform of 4800 samples, peak level 50%");
    // 12.5 percent rounds up to 13.
    EXPECT_EQ(PelyxWaveformData(std::vector<float>{0.125f}).peakPercent(), 13);

    const PelyxWaveformData ten(ramp(10));
    EXPECT_EQ(ten.playedBucketCount(0.5), 5);
    EXPECT_EQ(ten.playedBucketCount(1.7), 10);
    EXPECT_EQ(ten.playedBucketCount(-1), 0);
    EXPECT_EQ(ten.playedBucketCount(std::nullopt), 0);
    EXPECT_EQ(ten.playedBucketCount(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(PelyxWaveformLayout, SizesBarsWithinTheirLimits) {
    // The width stays between 1 and 4.
    EXPECT_EQ(PelyxWaveformLayout::barWidth(100.0 / 400), 1);
    EXPECT_EQ(PelyxWaveformLayout::barWidth(10), 4);
    EXPECT_DOUBLE_EQ(PelyxWaveformLayout::barWidth(5), 3);
    EXPECT_EQ(PelyxWaveformLayout::barHeight(0, 40), 2);
    EXPECT_EQ(PelyxWaveformLayout::barHeight(0.5f, 40), 20);
    // The minimum height of 2 gives way when the room is smaller: the bar takes the whole 1.5 and
    // no more.
    EXPECT_EQ(PelyxWaveformLayout::barHeight(0.9f, 1.5), 1.5);
    // A level of -3 counts by its magnitude, limited to 1, so the bar is full height.
    EXPECT_EQ(PelyxWaveformLayout::barHeight(-3, 40), 40);
    EXPECT_FALSE(PelyxWaveformLayout::clampedProgress(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(PelyxWaveformLayout::clampedProgress(-1), 0);
}

}  // namespace
