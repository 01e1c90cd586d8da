#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadMedia/PelyxAudioPlayback.h"
#include "DODivadMedia/PelyxWaveformData.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Image.h"

// The two layouts of the audio player: a card with a timeline, times and three buttons, or a
// strip with play, skip forward and a thin timeline.
enum class PelyxAudioPlayerStyle { expanded, compact };

template <>
struct PelyxRawEnumTraits<PelyxAudioPlayerStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"expanded", "compact"};
};

// The kit's audio transport: a glass card with an item's artwork, title and subtitle, its
// position and buttons to play, pause and skip, all driven by a playback it never owns
// exclusively and never starts by itself. Every change goes through the playback's play(),
// pause() and seek(); every redraw follows its properties.
//
// The timeline is a scrubber, or, when waveform data with bars is given (expanded only), the
// waveform dragged the same way. While the playback is unavailable the player keeps its
// header, dims the artwork and shows "pelyx.media_unavailable" instead of the controls.
// Space plays or pauses whenever the play button is on screen (a focused text input keeps its
// Space); the skip buttons have no shortcut. Titles are shown verbatim; the skip interval is
// at least one second.
//
//   PelyxAudioPlayer(playback, {.title = "Harbour Lines", .subtitle = "Episode 12"})
class PelyxAudioPlayer : public ui::Component<PelyxAudioPlayer> {
public:
    struct Options {
        std::optional<std::string> title;
        std::optional<std::string> subtitle;
        double skipInterval = 15;
        std::optional<ui::Image> artwork;
        std::optional<PelyxWaveformData> waveform;
        PelyxAudioPlayerStyle style = PelyxAudioPlayerStyle::expanded;
    };
    explicit PelyxAudioPlayer(std::shared_ptr<PelyxAudioPlayback> playback);
    PelyxAudioPlayer(std::shared_ptr<PelyxAudioPlayback> playback, Options options);

    double skipInterval() const { return options_.skipInterval; }

    ui::View body(ui::Context& cx) const;

private:
    std::shared_ptr<PelyxAudioPlayback> playback_;
    Options options_;
};
