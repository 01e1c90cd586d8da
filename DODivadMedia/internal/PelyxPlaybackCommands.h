#pragma once

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/UI/View.h"

#include <memory>

namespace pelyx_media {

/// The skip of both players: from the playback's current time (not a dragged one) by
/// ±interval within the duration; a non-finite interval moves nothing.
void skip(PelyxAudioPlayback& playback, double interval, bool forward);
/// Pause while playing, else play.
void togglePlayback(PelyxAudioPlayback& playback);
/// Space plays or pauses, the left and right arrows skip, while `view` or a view inside it has
/// focus (text fields inside keep their keys: they take them first).
ui::View playbackKeys(ui::View view, std::shared_ptr<PelyxAudioPlayback> playback, double skipInterval);

}  // namespace pelyx_media
