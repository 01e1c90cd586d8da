#pragma once

#include <string>

#include "Platform/UI/Component.h"

// The themed plate that stands in for media that cannot be shown: a symbol in a soft circle
// above the kit's "pelyx.media_unavailable", centred on the surface colour across all the space
// offered. Shared by the video player and the video controls.
struct PelyxMediaUnavailablePlate : ui::Component<PelyxMediaUnavailablePlate> {
    std::string systemImage = "video.slash";

    ui::View body(ui::Context& cx) const;
};
