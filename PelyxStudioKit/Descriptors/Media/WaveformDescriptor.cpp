/*
 * Describes the waveform to the studio. The preview passes the sample recording and the
 * inspector's settings to the kit view and sets it in a voice-memo row; the snippet writes a
 * formula for samples and a call that uses them. Both get the progress from shownProgress, so they
 * agree on whether there is any. The preview holds no state of its own, so it needs no identity
 * from the values and is simply rebuilt when they change.
 */
#include <cmath>

#include "DODivadMedia/PelyxWaveform.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/internal/SampleWaveforms.h"
#include "PelyxStudioKit/Descriptors/Media/internal/WaveformRow.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Geometry.h"

namespace waveform_descriptor {
namespace {

const NumberKey buckets{"buckets", StudioKey("Bars"), {.lower = 16, .upper = 160, .step = 8, .default_ = 72}};
const ChoiceKey<PelyxWaveformAggregation> aggregation{"aggregation",
                                                      StudioKey("Aggregation"),
                                                      {{PelyxWaveformAggregation::peak, "peak", StudioKey("Peak")},
                                                       {PelyxWaveformAggregation::rms, "rms", StudioKey("RMS")}}};
const ToggleKey showsProgress{"showsProgress", StudioKey("Show progress"), true};
const NumberKey progress{"progress", StudioKey("Progress"), {.lower = 0, .upper = 1, .step = 0.05, .default_ = 0.35}};
const ToggleKey playhead{"playhead", StudioKey("Playhead"), true};
const NumberKey height{"height", StudioKey("Minimum height"), {.lower = 24, .upper = 120, .step = 8, .default_ = 56}};

// Gives the row a length to show, 3:35. It is fixed and not worked out from the number of samples.
constexpr double memoDuration = 215;  // seconds

// Keeps "no progress" apart from a progress of 0: with the toggle off the result is empty,
// whatever the slider holds.
std::optional<double> shownProgress(const InspectorValues& values) {
    return values[showsProgress] ? std::optional<double>(values[progress]) : std::nullopt;
}

// The kit waveform over the raw sample recording, which it reduces itself for the bar count,
// at its own height inside the voice-memo row.
ui::View waveformPreview(const InspectorValues& values) {
    // Read once and given to both the waveform and the row, so the played part and the row can't
    // disagree.
    const std::optional<double> played = shownProgress(values);
    const PelyxWaveform shown(SampleWaveforms::waveformSamples(),
                              {
                                  .maxBuckets = static_cast<int>(std::trunc(values[buckets])),
                                  .aggregation = values[aggregation],
                                  .progress = played,
                                  .minimumHeight = values[height],
                                  .showsPlayhead = values[playhead],
                              });
    return WaveformRow{.progress = played,
                       .duration = memoDuration,
                       .waveform = ui::View(shown).fixedSize(ui::AxisSet::only(ui::Axis::vertical))};
}

// The first argument names the samples constant that the text at the end declares, so the two
// names must stay alike. Then come the settings that differ from the kit's defaults.
std::string waveformSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{"samples: samples"};
    const PelyxWaveform::Options kitDefaults;
    // Compared with the kit's default and not with the key's own, so a slider nobody has touched
    // still gets its argument if those two differ.
    if (values[buckets] != kitDefaults.maxBuckets)
        arguments.push_back("maxBuckets: " + SwiftLiteral::number(values[buckets]));
    if (auto reduction = SnippetText::caseArgument("aggregation", values[aggregation], kitDefaults.aggregation))
        arguments.push_back(*reduction);
    // Written whenever there is a progress, even at 0, since leaving it out would mean a waveform
    // without one.
    if (const std::optional<double> played = shownProgress(values))
        arguments.push_back("progress: " + SwiftLiteral::number(*played));
    if (values[height] != kitDefaults.minimumHeight)
        arguments.push_back("minimumHeight: " + SwiftLiteral::number(values[height]));
    // The value itself is written, so the line is right whichever way the kit's default goes.
    if (values[playhead] != kitDefaults.showsPlayhead)
        arguments.push_back("showsPlayhead: " + SwiftLiteral::bool_(values[playhead]));
    // The sine has a period of about 30 samples, so 4,800 samples hold about 160 waves. The
    // envelope runs from 0.25 to at most 1, which keeps each sample between -1 and 1 and never
    // lets the loudness fall to nothing. At 72 bars, one bar covers about 67 samples, or two
    // waves.
    return "// Synthetic samples: replace them with the amplitudes of your recording.\n"
           "let samples: [Float] = (0..<4_800).map { index in\n"
           "    let x = Double(index)\n"
           "    let envelope: Double = 0.25 + 0.75 * abs(sin(x / 310) * sin(x / 97 + 1.3))\n"
           "    return Float(sin(x * 0.21) * envelope)\n"
           "}\n"
           "PelyxWaveform(\n    " +
           SnippetText::joined(arguments, ",\n    ") + "\n)";
}

// "plain" turns the progress off and leaves the slider's value alone, so switching it on again
// brings the old position back. "tall" hides the playhead but keeps a progress of 0.75, showing
// that the two are independent.
ComponentDescriptor waveformDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-waveform",
        .fields = {buckets, aggregation, showsProgress, progress, playhead, height},
        .variants =
            {
                {.id = "rms", .title = StudioKey("RMS"), .values = {aggregation(PelyxWaveformAggregation::rms)}},
                {.id = "plain", .title = StudioKey("No progress"), .values = {showsProgress(false), buckets(120)}},
                {.id = "tall", .title = StudioKey("Tall"), .values = {height(96), progress(0.75), playhead(false)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = waveformPreview,
        .snippet = waveformSnippet,
    });
}

}  // namespace
}  // namespace waveform_descriptor

ComponentDescriptor MediaDescriptors::waveform() { return waveform_descriptor::waveformDescriptor(); }
