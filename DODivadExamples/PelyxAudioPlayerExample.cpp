/*
 * Puts four audio players on one page, three of them over the same simulated playback and one over
 * a recording marked unavailable. The playbacks are shared objects kept in the context's state,
 * and the body passes them to the players on each evaluation. The clock modifier around the stack
 * receives the first playback, which is how the three players come to show a common position.
 */
#include "DODivadExamples/PelyxAudioPlayerExample.h"

#include <memory>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/PelyxWaveformExample.h"
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadExamples/SamplePlaybackClock.h"
#include "DODivadMedia/PelyxAudioPlayer.h"
#include "DODivadMedia/PelyxWaveformData.h"
#include "Platform/UI/Stacks.h"

static_assert(PelyxExample<PelyxAudioPlayerExample>);

namespace {

// The signal is worked out on the first call and kept, so later evaluations reuse the same
// waveform instead of aggregating it again.
const PelyxWaveformData& audioExampleWaveform() {
    static const PelyxWaveformData waveform(syntheticSignal(9600), 64, PelyxWaveformAggregation::peak);
    return waveform;
}

ui::Image artwork() { return SampleArtwork::image(1, {800, 600}); }

}  // namespace

PelyxAudioPlayerExample::PelyxAudioPlayerExample() = default;

ui::View PelyxAudioPlayerExample::body(ui::Context& cx) const {
    // Given as a factory because the playback must outlive a single evaluation; one made afresh in
    // every body would lose its position.
    const auto playback = cx.lazyState<std::shared_ptr<SampleAudioPlayback>>("playback", [] {
        return std::make_shared<SampleAudioPlayback>(215, SampleAudioPlayback::Availability::available);
    });
    // A separate object, so that its availability does not affect the three players above it.
    const auto unavailable = cx.lazyState<std::shared_ptr<SampleAudioPlayback>>("unavailable", [] {
        return std::make_shared<SampleAudioPlayback>(0, SampleAudioPlayback::Availability::unavailable);
    });

    const std::string title = "Harbour Lines";
    // The skip interval belongs to the player and not to the playback: the same recording moves by
    // 15 in two of them and by 30 in the other.
    ui::View players =
        ui::VStack(ui::HorizontalAlignment::center, 16,
                   {PelyxAudioPlayer(*playback, {.title = title,
                                                 .subtitle = "Sample data \u00b7 simulated clock, no audio",
                                                 .skipInterval = 15,
                                                 .artwork = artwork()}),
                    PelyxAudioPlayer(*playback, {.title = title,
                                                 .subtitle = "With a waveform as the seek track",
                                                 .skipInterval = 30,
                                                 .waveform = audioExampleWaveform()}),
                    PelyxAudioPlayer(*playback, {.title = title,
                                                 .subtitle = "Compact",
                                                 .skipInterval = 15,
                                                 .artwork = artwork(),
                                                 .style = PelyxAudioPlayerStyle::compact}),
                    PelyxAudioPlayer(*unavailable, {.title = "Missing recording", .skipInterval = 30})});
    // The unavailable playback is not handed to the clock.
    return players.padding().modifier(SamplePlaybackClock{.playback = *playback});
}
