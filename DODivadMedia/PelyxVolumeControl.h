#pragma once

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// A one-line volume control: a mute button whose speaker shows the level, a platform slider
// from 0 to 1 ("pelyx.volume", spoken as a percentage or "pelyx.muted") and, when asked, the
// level as a percentage. It edits the caller's level (read clamped: NaN as 0, above 1 as 1)
// and remembers the last audible level itself, so unmuting restores it (0.5 when nothing
// audible was ever set). A level set from outside does not change what it remembers. The
// environment's disabled state dims it.
//
//   PelyxVolumeControl(volume, {.showsValue = true})
class PelyxVolumeControl : public ui::Component<PelyxVolumeControl> {
public:
    struct Options {
        // The level remembered to start with (clamped; 0 stays 0 until an unmute needs one).
        double unmuteLevel = 0.5;
        bool showsValue = false;
    };
    explicit PelyxVolumeControl(ui::Binding<double> volume);
    PelyxVolumeControl(ui::Binding<double> volume, Options options);

    ui::View body(ui::Context& cx) const;

private:
    ui::Binding<double> volume_;
    double unmuteLevel_;
    bool showsValue_;
};
