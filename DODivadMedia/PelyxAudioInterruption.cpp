/*
 * Maps an interruption event to a reaction and keeps no state: the caller must remember whether
 * playback was running before the interruption, because its beginning already asks for a pause.
 */
#include "DODivadMedia/PelyxAudioInterruption.h"

namespace PelyxAudioInterruptionPolicy {

PelyxAudioInterruptionAction action(const PelyxAudioInterruptionEvent& event, bool wasPlaying,
                                    bool resumesAfterInterruption) {
    if (!event.isEnded()) return PelyxAudioInterruptionAction::pause;
    return event.shouldResume() && wasPlaying && resumesAfterInterruption ? PelyxAudioInterruptionAction::resume
                                                                          : PelyxAudioInterruptionAction::none;
}

}  // namespace PelyxAudioInterruptionPolicy
