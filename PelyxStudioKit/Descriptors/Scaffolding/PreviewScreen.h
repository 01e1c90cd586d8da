#pragma once

// A phone-like sample screen for previews that show a whole screen: at most 460 points wide
// (less when less is offered) and exactly `height` points high, the content centred on the
// theme's background, clipped to a continuous rounded rectangle of radius 30 with a 1-point
// separator border, a shadow stronger in dark appearance, and the theme's primary colour as
// the tint of the controls inside.

#include "Platform/UI/Component.h"

struct PreviewScreen : ui::Component<PreviewScreen> {
    double height = 480;  // points
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
