#include "DODivadMedia/internal/PelyxPlaybackCommands.h"

#include "DODivadMedia/PelyxPlaybackMath.h"
#include "Platform/UI/KeyboardShortcut.h"

#include <cmath>

namespace pelyx_media {

void skip(PelyxAudioPlayback& playback, double interval, bool forward) {
    const double delta = std::isfinite(interval) ? (forward ? interval : -interval) : 0;
    playback.seek(PelyxPlaybackMath::skippedTime(playback.currentTime(), delta, playback.duration()));
}

void togglePlayback(PelyxAudioPlayback& playback) {
    if (playback.isPlaying())
        playback.pause();
    else
        playback.play();
}

ui::View playbackKeys(ui::View view, std::shared_ptr<PelyxAudioPlayback> playback, double skipInterval) {
    return view.onKeyPress([playback, skipInterval](const ui::KeyPress& press) {
        if (!press.modifiers.isEmpty() || !playback->isAvailable()) return ui::KeyPressResult::ignored;
        if (press.key == ui::KeyEquivalent::space)
            togglePlayback(*playback);
        else if (press.key == ui::KeyEquivalent::leftArrow || press.key == ui::KeyEquivalent::rightArrow)
            skip(*playback, skipInterval, press.key == ui::KeyEquivalent::rightArrow);
        else
            return ui::KeyPressResult::ignored;
        return ui::KeyPressResult::handled;
    });
}

}  // namespace pelyx_media
