/*
 * Keeps a drag apart from the playback: while the pointer moves only scrubTime changes, and the
 * release hands its last value to onSeek and clears it. shownTime prefers the dragged value, so
 * the accessible slider reports it too. Setting that slider seeks directly, without passing
 * through scrubTime.
 */
#include "DODivadMedia/internal/PelyxTimeline.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadMedia/PelyxPlaybackMath.h"
#include "DODivadMedia/PelyxScrubberMath.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Text.h"

namespace pelyx_media {

double Timeline::shownTime() const { return scrubTime.get().value_or(currentTime); }

ui::DragGesture Timeline::drag(double width, bool isRightToLeft) const {
    // The callbacks hold copies of the members instead of this, so they stay valid after the
    // Timeline is gone.
    const auto scrub = scrubTime;
    const double length = duration;
    const auto seek = onSeek;
    return ui::DragGesture(0)
        .onChanged([scrub, length, width, isRightToLeft](const ui::DragValue& value) {
            scrub.set(
                PelyxScrubberMath::time(PelyxScrubberMath::fraction(value.location.x, width, isRightToLeft), length));
        })
        .onEnded([scrub, seek](const ui::DragValue&) {
            // The last dragged time, not one recomputed from where the pointer let go.
            if (const auto time = scrub.get()) seek(*time);
            // Cleared after the seek, so shownTime falls back to currentTime only once the seek
            // has been requested.
            scrub.set(std::nullopt);
        });
}

ui::View Timeline::accessible(ui::View drawn, bool isEnabled) const {
    const double length = duration;
    const double shown = PelyxPlaybackMath::clampedTime(shownTime(), length);
    const auto seek = onSeek;
    ui::Binding<double> value(
        [shown] { return shown; },
        [seek, length](const double& time) { seek(PelyxPlaybackMath::clampedTime(time, length)); });
    // A duration of 0 would leave the slider an empty range, so its end is at least 1; values set
    // still go through clampedTime with the real duration.
    const double upper = std::max(1.0, PelyxPlaybackMath::sanitizedDuration(length));
    ui::View slider = ui::Slider(ui::Text(PelyxL10n::string(PelyxL10n::Key::playbackPosition)), value, {0, upper},
                                 PelyxScrubberMath::step(length))
                          .accessibilityValue(PelyxPlaybackMath::accessibilityValue(shown, length))
                          .disabled(!isEnabled)
                          .opacity(0)
                          .allowsHitTesting(false);
    return drawn.accessibilityHidden(true).overlay(slider);
}

}  // namespace pelyx_media
