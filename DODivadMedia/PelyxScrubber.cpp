/*
 * Draws a rail, a filled part and a thumb for the time the timeline says to show, and takes both
 * the drag gesture and the accessible form from that same timeline. The owner's optional scrub
 * time goes into it and also sets the thumb's size.
 */
#include "DODivadMedia/PelyxScrubber.h"

#include <algorithm>

#include "DODivadMedia/PelyxPlaybackMath.h"
#include "DODivadMedia/internal/PelyxTimeline.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

PelyxScrubber::PelyxScrubber(double currentTime, double duration, ui::Color tint, ui::Color rail, double trackHeight,
                             ui::Binding<std::optional<double>> scrubTime, std::function<void(double)> onSeek)
    : currentTime_(currentTime),
      duration_(duration),
      tint_(tint),
      rail_(rail),
      trackHeight_(trackHeight),
      scrubTime_(std::move(scrubTime)),
      onSeek_(std::move(onSeek)) {}

ui::View PelyxScrubber::body(ui::Context& cx) const {
    const pelyx_media::Timeline timeline{currentTime_, duration_, scrubTime_, onSeek_};
    const bool isEnabled = cx.environment().get<ui::IsEnabledKey>();
    const bool isRightToLeft = cx.environment().get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft;
    const double progress = PelyxPlaybackMath::progress(timeline.shownTime(), duration_);
    const bool isActive = scrubTime_.get().has_value();
    const bool isDraggable = isEnabled && duration_ > 0;
    const double height = trackHeight_;
    const ui::Color tint = tint_;
    const ui::Color rail = rail_;

    ui::View track = ui::GeometryReader([=](const ui::GeometryProxy& proxy) {
        const double width = proxy.size.width;
        const double thumb = isActive ? 18 : 12;
        // The thumb's centre follows the end of the fill, but its edges stay on the track. On a
        // width of 300 with a thumb of 12, half way gives 144 and the end gives 288 instead of
        // 294. A track narrower than the thumb gives 0.
        const double thumbX = std::min(std::max(width - thumb, 0.0), std::max(width * progress - thumb / 2, 0.0));
        const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
        // The fill is at least as wide as it is high, so that a small progress still has round
        // ends; at 0 that minimum would leave a dot, hence the opacity. The large frame and
        // rectangular content shape let a drag start anywhere in the bar's height, not only on the
        // thin rail.
        ui::View stack =
            ui::ZStack(
                ui::Alignment::leading,
                {capsule.fill(rail).frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height}),
                 capsule.fill(tint).frame(std::max(width * progress, height), height).opacity(progress > 0 ? 1 : 0),
                 ui::Circle()
                     .fill(tint)
                     .frame(thumb, thumb)
                     .shadow(ui::Color::black.opacity(0.18), 2, 0, 1)
                     .offset(thumbX, 0)
                     .opacity(isEnabled ? 1 : 0)})
                .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::leading})
                .contentShape(ui::Rectangle());
        // Attached inside the reader because the gesture needs the measured width.
        return isDraggable ? stack.gesture(timeline.drag(width, isRightToLeft)) : stack;
    });
    return timeline.accessible(track.frame(std::nullopt, 28).opacity(isEnabled ? 1 : 0.5), isEnabled);
}
