#pragma once

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "DODivadMedia/PelyxSkipDirection.h"
#include "Platform/UI/KeyboardShortcut.h"

namespace pelyx_media {

// The skip of both players: from the playback's current time (not a dragged one) by
// ±interval within the duration; a non-finite interval moves nothing.
void skip(PelyxAudioPlayback& playback, double interval, PelyxSkipDirection direction);
// Pause while playing, else play.
void togglePlayback(PelyxAudioPlayback& playback);

// The play/pause button's shortcut in both players: Space alone, wherever focus is, except
// in a text input, which keeps the Space it types.
inline constexpr ui::KeyboardShortcut playPauseShortcut{ui::KeyEquivalent::space, ui::EventModifiers::none};

}  // namespace pelyx_media
