#pragma once

// The hide rule of the video controls: while the media plays, they fade out `hideDelay`
// seconds after the last tap or interaction; while paused, or while a screen reader runs,
// they stay.
namespace PelyxVideoControlsVisibility {

inline constexpr double hideDelay = 3;

constexpr bool isVisible(bool showsControls, bool isPlaying, bool isVoiceOverRunning) {
    return showsControls || isVoiceOverRunning || !isPlaying;
}

// The identity of the hide timer: it restarts whenever playing starts or stops or an
// interaction is counted.
struct HideTrigger {
    bool isPlaying = false;
    int interaction = 0;
    friend bool operator==(const HideTrigger&, const HideTrigger&) = default;
};

}  // namespace PelyxVideoControlsVisibility
