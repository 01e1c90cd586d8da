#pragma once

#include <functional>
#include <optional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"

// The timeline bar of the media components: a thin capsule track with a filled part and a
// round thumb showing a position within a duration (seconds), 28 points high.
//
// Dragging shows the dragged time only, in `scrubTime` (the owner's, so it can show the same
// time elsewhere), and seeks once on release with the last dragged time; a press and release
// without a move seeks nothing. In right-to-left the track fills from the right. A disabled
// scrubber, or one whose duration is not a positive finite number, ignores drags; disabled,
// it is dimmed to half and hides its thumb. To assistive technologies and the keyboard it is
// a platform slider of the same value ("pelyx.playback_position"), adjusted by 5 % of the
// item (at least a second).
//
//   PelyxScrubber(playback.currentTime(), playback.duration(), tint, rail, 4, scrubTime,
//                 [playback](double time) { playback->seek(time); })
class PelyxScrubber : public ui::Component<PelyxScrubber> {
public:
    PelyxScrubber(double currentTime, double duration, ui::Color tint, ui::Color rail, double trackHeight,
                  ui::Binding<std::optional<double>> scrubTime, std::function<void(double)> onSeek);

    ui::View body(ui::Context& cx) const;

private:
    double currentTime_;
    double duration_;
    ui::Color tint_;
    ui::Color rail_;
    double trackHeight_;
    ui::Binding<std::optional<double>> scrubTime_;
    std::function<void(double)> onSeek_;
};
