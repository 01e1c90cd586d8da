#pragma once

// ui::VideoPlayerView: the platform's video view. It draws the player's decoded frames through
// the display list (fitted, on black) with the desktop's own controls over them: play and
// pause, the position with a seek bar and the time left, mute and volume. The controls show
// while paused, while the pointer is over the view and while it has focus; they hide when it
// plays untouched. With focus, Space plays or pauses and the left and right arrows seek by
// 5 seconds; a click on the picture plays or pauses. It never starts playing by itself.
//
//   ui::VideoPlayerView(player).accessibilityLabel("Trailer")
//
// One accessibility element containing the controls, labelled "Video". Main actor only.

#include <memory>
#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace ui {

class VideoPlayerView : public Component<VideoPlayerView> {
public:
    explicit VideoPlayerView(std::shared_ptr<MediaPlayer> player) : player_(std::move(player)) {}

    const std::shared_ptr<MediaPlayer>& player() const { return player_; }

    View body(Context& cx) const;

private:
    std::shared_ptr<MediaPlayer> player_;
};

// The position as the video view's clock shows it: "1:05", "1:02:05" from an hour on.
std::string videoClockText(double seconds, const EnvironmentValues& environment);

}  // namespace ui
