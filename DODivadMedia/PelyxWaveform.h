#pragma once

#include <optional>
#include <span>

#include "DODivadMedia/PelyxWaveformData.h"
#include "Platform/UI/Component.h"

// An audio waveform as a row of rounded bars, one per bucket, coloured up to a playback
// progress (0...1) and marked there with a playhead line. Without progress every bar is drawn
// in the text colour; with progress the played bars take the theme's primary colour. The view
// takes the width offered and at least `minimumHeight` points (never below 8). Right-to-left
// mirrors the drawing. One accessibility image labelled with the data's summary and valued
// with the progress in percent.
//
//   PelyxWaveform(samples, {.maxBuckets = 72, .progress = 0.35})
//   PelyxWaveform(data, {.progress = 0.5, .minimumHeight = 40})   // ready data, as the audio player draws it
class PelyxWaveform : public ui::Component<PelyxWaveform> {
public:
    struct Options {
        int maxBuckets = 120;
        PelyxWaveformAggregation aggregation = PelyxWaveformAggregation::peak;
        std::optional<double> progress;
        double minimumHeight = 48;
        bool showsPlayhead = true;
    };
    // Reduces the samples once, here.
    PelyxWaveform(std::span<const float> samples, const Options& options);
    // Data reduced already: `options.maxBuckets` and `options.aggregation` are not used.
    PelyxWaveform(PelyxWaveformData data, const Options& options);

    const PelyxWaveformData& data() const { return *data_; }
    double minimumHeight() const { return minimumHeight_; }

    ui::View body(ui::Context& cx) const;

private:
    std::shared_ptr<const PelyxWaveformData> data_;
    std::optional<double> progress_;
    double minimumHeight_;
    bool showsPlayhead_;
};
