#pragma once

// A volume control on a glass capsule at the bottom of a drawn 4:3 picture (scene 6 of the
// sample artwork), clipped to the theme's large rounded rectangle with a hairline border, at
// most 420 points wide.

#include "Platform/UI/Component.h"

struct VolumeScene : ui::Component<VolumeScene> {
    ui::View control;

    ui::View body(ui::Context& cx) const;
};
