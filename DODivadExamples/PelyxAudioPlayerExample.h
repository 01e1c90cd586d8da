#pragma once

#include <string_view>

#include "DODivadExamples/SampleAudioPlayback.h"
#include "Platform/UI/Component.h"

// The audio player in its expanded and compact styles, with artwork and with a waveform as
// its seek track, all over one simulated playback, and a player over a recording that cannot
// be played.
struct PelyxAudioPlayerExample : ui::Component<PelyxAudioPlayerExample> {
    static constexpr std::string_view id = "pelyx-audio-player";

    PelyxAudioPlayerExample();
    ui::View body(ui::Context& cx) const;
};
