#pragma once

#include <string_view>

#include "Platform/UI/Component.h"

// The volume control in a form: a music level shown as a percentage and applied to a labelled
// value, an effects level that starts muted, and a disabled control.
struct PelyxVolumeControlExample : ui::Component<PelyxVolumeControlExample> {
    static constexpr std::string_view id = "pelyx-volume-control";

    PelyxVolumeControlExample();
    ui::View body(ui::Context& cx) const;

private:
    double musicVolume_;
    double effectsVolume_;
};
