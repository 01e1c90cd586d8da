#pragma once

// The hide rule of the video controls: while the media plays, they fade out `hideDelay`
// seconds after the last tap or interaction; while paused, or while a screen reader runs,
// they stay.
namespace PelyxVideoControlsVisibility {

inline constexpr double hideDelay = 3;

// What the rule reads: whether the controls are still shown since the last interaction,
// whether the media plays, and whether a screen reader runs.
struct State {
    bool showsControls = false;
    bool isPlaying = false;
    bool isVoiceOverRunning = false;
};

constexpr bool isVisible(const State& state) {
    return state.showsControls || state.isVoiceOverRunning || !state.isPlaying;
}

// The identity of the hide timer: it restarts whenever playing starts or stops or an
// interaction is counted.
struct HideTrigger {
    bool isPlaying = false;
    int interaction = 0;
    friend bool operator==(const HideTrigger&, const HideTrigger&) = default;
};

}  // namespace PelyxVideoControlsVisibility
