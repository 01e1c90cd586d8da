/*
 * Stacks video controls and three players that have nothing to play in one scroll view. The
 * simulated playback is shared by the controls and the clock modifier: the controls act on it, the
 * clock moves it forward. Both it and the empty player are made lazily and kept in state, so
 * rebuilding body does not restart them.
 */
#include "DODivadExamples/PelyxVideoPlayerExample.h"

#include <memory>

#include "DODivadExamples/PelyxAudioPlayerExample.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadExamples/SamplePlaybackClock.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadMedia/PelyxVideoControls.h"
#include "DODivadMedia/PelyxVideoPlayer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Video/MediaPlayer.h"

static_assert(PelyxExample<PelyxVideoPlayerExample>);

namespace {

// The floating-point literal matters: 16 / 9 in integers would give 1, while this gives about
// 1.78.
constexpr double wide = 16.0 / 9;
constexpr double classic = 4.0 / 3;
constexpr int posterScene = 3;

}  // namespace

PelyxVideoPlayerExample::PelyxVideoPlayerExample() = default;

ui::View PelyxVideoPlayerExample::body(ui::Context& cx) const {
    const auto emptyPlayer =
        cx.lazyState<std::shared_ptr<ui::MediaPlayer>>("emptyPlayer", [] { return ui::MediaPlayer::make(); });
    const auto playback = cx.lazyState<std::shared_ptr<SampleAudioPlayback>>("playback", [] {
        // The duration is 134 seconds, or 2:14. The constructor without a position starts at 42,
        // which leaves 92 seconds, or 184 clock steps of half a second, before playback stops.
        return std::make_shared<SampleAudioPlayback>(134, SampleAudioPlayback::Availability::available);
    });

    ui::View content =
        ui::View(
            ui::VStack(
                ui::HorizontalAlignment::leading, 16,
                {example_texts::heading("Glass controls over a drawn poster"),
                 PelyxVideoControls(
                     *playback, {.title = "The Shore House \u00b7 Trailer", .aspectRatio = wide, .skipInterval = 10},
                     SampleArtwork{.index = posterScene}),
                 example_texts::heading("No player"), PelyxVideoPlayer::player(nullptr, wide, "Trailer"),
                 example_texts::heading("Player without an item, 4:3"),
                 PelyxVideoPlayer::player(*emptyPlayer, classic, "Lecture recording"),
                 example_texts::heading("Missing URL"), PelyxVideoPlayer::url(std::nullopt, wide),
                 example_texts::caption("Sample data \u00b7 give the player a real URL to see the system controls.")}))
            .padding();
    return ui::View(ui::ScrollView(content)).modifier(SamplePlaybackClock{.playback = *playback});
}
