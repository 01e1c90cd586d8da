#pragma once

#include <string_view>

#include "Platform/UI/Component.h"

// The video controls over a drawn poster, driven by a simulated playback, and three video
// players with nothing to play (no player, a player without an item, no address), which show
// what a video that cannot be played looks like.
struct PelyxVideoPlayerExample : ui::Component<PelyxVideoPlayerExample> {
    static constexpr std::string_view id = "pelyx-video-player";

    PelyxVideoPlayerExample();
    ui::View body(ui::Context& cx) const;
};
