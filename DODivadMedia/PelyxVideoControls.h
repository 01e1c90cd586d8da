#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/UI/Component.h"

// Glass playback controls over a picture the caller draws (a video surface, a poster, a
// colour), driven by any playback: a title pill at the top, skip back, play/pause and skip
// forward in the middle, the elapsed time, a scrubber and the time left at the bottom.
//
// While the media plays, the controls fade out 3 seconds after the last tap or interaction
// and come back on a tap of the picture; while paused, or while a screen reader runs, they
// stay. The fade follows the theme's fast animation (an ease of at most 0.2 s under Reduce
// Motion). When the playback is unavailable the kit's unavailable plate replaces the
// controls. Space plays or pauses whenever the controls are on screen, shown or faded (a
// focused text input keeps its Space), and counts as an interaction like a click. The skip
// interval is at least one second; the aspect ratio is clamped as the video player's
// (default 16:9). The controls are drawn in the dark scheme, whatever the window's.
//
//   PelyxVideoControls(playback, {.title = "Trailer"}, SampleArtwork(3))
class PelyxVideoControls : public ui::Component<PelyxVideoControls> {
public:
    struct Options {
        std::optional<std::string> title;
        std::optional<double> aspectRatio = 16.0 / 9;
        double skipInterval = 10;
    };
    PelyxVideoControls(std::shared_ptr<PelyxAudioPlayback> playback, Options options, ui::View surface);

    std::optional<double> aspectRatio() const { return options_.aspectRatio; }
    double skipInterval() const { return options_.skipInterval; }

    ui::View body(ui::Context& cx) const;

private:
    std::shared_ptr<PelyxAudioPlayback> playback_;
    Options options_;
    ui::View surface_;
};
