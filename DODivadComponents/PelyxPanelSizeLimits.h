#pragma once

#include "Platform/UI/Geometry.h"

// The smallest and largest size of a resizable panel, in points, with the clamping and
// resizing arithmetic. Always usable: construction repairs negative, non-finite and
// inverted numbers, so every clamped size is finite.
struct PelyxPanelSizeLimits {
    ui::Size minimum;
    ui::Size maximum;

    // Negative and non-finite numbers become 0; a maximum below its minimum is raised to it.
    PelyxPanelSizeLimits(ui::Size minimum, ui::Size maximum);

    // 240 by 160 up to 720 by 640.
    static const PelyxPanelSizeLimits standard;

    // Each dimension within its limits; a non-finite one becomes its minimum.
    ui::Size clamped(ui::Size size) const;
    // `start` grown by a drag `translation` (the width shrinks instead in right-to-left
    // layouts, where the handle sits at the bottom left), then clamped.
    ui::Size resized(ui::Size start, ui::Size translation, bool isRightToLeft) const;

    friend bool operator==(const PelyxPanelSizeLimits&, const PelyxPanelSizeLimits&) = default;
};
