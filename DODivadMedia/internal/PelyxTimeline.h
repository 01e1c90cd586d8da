#pragma once

#include <functional>
#include <optional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/View.h"

namespace pelyx_media {

// What the scrubber and the audio player's waveform timeline share: the drag that shows a
// dragged time while the pointer is down and seeks once on release, and the platform slider
// that stands for the drawn track before assistive technologies and the keyboard.
struct Timeline {
    double currentTime = 0;
    double duration = 0;
    ui::Binding<std::optional<double>> scrubTime;
    std::function<void(double)> onSeek;

    // The time drawn: the dragged one, else the current one.
    double shownTime() const;
    // The drag for a track `width` points wide (unmirrored locations; mirrored mapping in
    // right-to-left).
    ui::DragGesture drag(double width, bool isRightToLeft) const;
    // `drawn` hidden from accessibility, with an invisible platform slider over it: value
    // the clamped shown time, range 0 to max(1, duration), step PelyxScrubberMath::step,
    // labelled "pelyx.playback_position" and valued with the time of the duration; setting it
    // seeks to the clamped value. It takes the keyboard (arrows, Home, End) when focused.
    ui::View accessible(ui::View drawn, bool isEnabled = true) const;
};

}  // namespace pelyx_media
