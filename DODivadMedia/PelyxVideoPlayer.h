#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Video/MediaPlayer.h"

// A video in the platform's own video view with its desktop controls, sized to an aspect
// ratio (width ÷ height, kept within 0.25...4; none or an unusable ratio: the content's own
// proportions), or, when there is nothing playable, the kit's unavailable plate.
//
// Given a player, the view only reads it; given a URL, it makes and owns its player (a new
// URL replaces it). Whether the current item plays is checked asynchronously, once per source:
// the video view shows while the check runs and stays when it succeeds; the plate shows
// without a player or an item, and when the item turns out unplayable or fails to load. The
// view never plays, pauses or seeks by itself (its controls do). Both the video and the plate
// are labelled with the caller's key (looked up in the application's table) or the kit's
// "pelyx.video_player"; the plate's value is "pelyx.media_unavailable".
//
//   PelyxVideoPlayer::url("file:///home/me/trailer.mp4")
//   PelyxVideoPlayer::player(myPlayer, 4.0 / 3, "Studio tour")
class PelyxVideoPlayer : public ui::Component<PelyxVideoPlayer> {
public:
    static PelyxVideoPlayer player(std::shared_ptr<ui::MediaPlayer> player,
                                   std::optional<double> aspectRatio = 16.0 / 9,
                                   std::optional<std::string> accessibilityLabel = std::nullopt);
    static PelyxVideoPlayer url(std::optional<std::string> url, std::optional<double> aspectRatio = 16.0 / 9,
                                std::optional<std::string> accessibilityLabel = std::nullopt);

    std::optional<double> aspectRatio() const { return aspectRatio_; }
    // The identity of the playability check: it changes exactly when the source changes.
    std::string sourceKey() const;

    ui::View body(ui::Context& cx) const;

private:
    PelyxVideoPlayer() = default;

    bool isURLSource_ = false;
    std::shared_ptr<ui::MediaPlayer> player_;
    std::optional<std::string> url_;
    std::optional<double> aspectRatio_;
    ui::Text label_;
};
