#pragma once

// The framed backdrop, caption style and hairline that the container, feedback and data
// previews share.

#include "Platform/UI/Component.h"

// Places `content` in a sample scene: at most 460 points wide (narrower when less is
// offered), exactly `height` points high (callers use 400 to 480), centred on the theme's
// background colour, clipped to a continuous rounded rectangle of radius 24 with a 1-point
// separator border at 80 %, and a black shadow 8 points down, five times as strong in dark
// appearance (0.4) as in light (0.08).
ui::View previewScene(const ui::View& content, double height);

// Sets a text as a small caption: the system caption 2 style at semibold weight (the
// platform's design, not the theme's), upper case, tracked 0.7 points, in the theme's
// secondary text colour.
ui::View previewEyebrow(const ui::View& text);

// A 1-point line of the separator colour at 70 %, as wide as offered, never announced.
struct PreviewHairline : ui::Component<PreviewHairline> {
    ui::View body(ui::Context& cx) const;

    bool operator==(const PreviewHairline&) const = default;
};
