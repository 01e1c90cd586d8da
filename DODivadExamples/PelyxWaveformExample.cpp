/*
 * Generates a test signal and draws it as bars in several waveforms. The signal is computed twice,
 * once for the RMS data and once for the peak data, and each result is kept in state. The slider
 * and the two RMS waveforms share one progress value, so both waveforms move together.
 */
#include "DODivadExamples/PelyxWaveformExample.h"

#include <cmath>
#include <numbers>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "DODivadMedia/PelyxWaveformData.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxWaveformExample>);

std::vector<float> syntheticSignal(int count) {
    std::vector<float> samples;
    if (count <= 0) return samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Dividing as double keeps the fraction; t runs from 0 to just below pi, whatever the
        // count is.
        const double t = static_cast<double>(i) / count * std::numbers::pi;
        // Ranges from 0.1 to 1, and the other envelope from 0.2 to 1. With a carrier within -1 to
        // 1, the product stays in that range without clamping.
        const double a = 0.45 * std::sin(6 * t) + 0.55;
        const double b = 0.4 * std::cos(17 * t) + 0.6;
        // Uses i rather than t, so a period takes about 30 samples (2 pi / 0.21) at any count.
        const double c = std::sin(0.21 * i);
        samples.push_back(static_cast<float>(b * (c * a)));
    }
    return samples;
}

namespace {

// Divides evenly into both bar counts: 500 samples for each of 96 buckets, 300 for each of 160.
constexpr int waveformSampleCount = 48000;

}  // namespace

PelyxWaveformExample::PelyxWaveformExample() : progress_(0.35) {}

ui::View PelyxWaveformExample::body(ui::Context& cx) const {
    // Bucketed once per screen; moving the slider redraws from the stored bars.
    const auto voice = cx.lazyState<PelyxWaveformData>("voice", [] {
        return PelyxWaveformData(syntheticSignal(waveformSampleCount), 96, PelyxWaveformAggregation::rms);
    });
    const auto peaks = cx.lazyState<PelyxWaveformData>("peaks", [] {
        return PelyxWaveformData(syntheticSignal(waveformSampleCount), 160, PelyxWaveformAggregation::peak);
    });
    const auto progress = cx.state("progress", progress_);

    return ui::View(
               ui::VStack(
                   ui::HorizontalAlignment::leading, 16,
                   {example_texts::heading("RMS, 96 buckets, with progress"),
                    PelyxWaveform(*voice, {.progress = progress.get(), .minimumHeight = 48}),
                    ui::Slider(ui::Text(ui::LocalizedStringKey{"Progress"}), progress.binding(), {0, 1}),
                    example_texts::heading("Peak, 160 buckets"), PelyxWaveform(*peaks, {.minimumHeight = 72}),
                    example_texts::heading("Progress without the playhead"),
                    PelyxWaveform(*voice, {.progress = progress.get(), .minimumHeight = 48, .showsPlayhead = false}),
                    example_texts::heading("No samples"),
                    PelyxWaveform(PelyxWaveformData::empty(), {.minimumHeight = 24}),
                    example_texts::caption("Sample data \u00b7 a synthetic signal built from sine waves.")}))
        .padding();
}
