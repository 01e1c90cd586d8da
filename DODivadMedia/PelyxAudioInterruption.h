#pragma once

#include <cstdint>

// What the system says about an audio interruption (a call, another app taking the output):
// it began, or it ended with the system's suggestion whether to resume.
class PelyxAudioInterruptionEvent {
public:
    static PelyxAudioInterruptionEvent began() { return PelyxAudioInterruptionEvent(false, false); }
    static PelyxAudioInterruptionEvent ended(bool shouldResume) {
        return PelyxAudioInterruptionEvent(true, shouldResume);
    }

    bool isEnded() const { return isEnded_; }
    // The system's suggestion; false for `began`.
    bool shouldResume() const { return shouldResume_; }

    friend bool operator==(const PelyxAudioInterruptionEvent&, const PelyxAudioInterruptionEvent&) = default;

private:
    PelyxAudioInterruptionEvent(bool isEnded, bool shouldResume) : isEnded_(isEnded), shouldResume_(shouldResume) {}
    bool isEnded_;
    bool shouldResume_;
};

// The reaction to an interruption event.
enum class PelyxAudioInterruptionAction : std::uint8_t { pause, resume, none };

// The rule from an interruption event to a reaction. No component calls it; an owner of a
// playback feeds it the playback's `resumesAfterInterruption` choice.
namespace PelyxAudioInterruptionPolicy {

// `began` always pauses; `ended` resumes only when the system suggests it, something was
// playing and the owner allows it; otherwise nothing.
PelyxAudioInterruptionAction action(const PelyxAudioInterruptionEvent& event, bool wasPlaying,
                                    bool resumesAfterInterruption);

}  // namespace PelyxAudioInterruptionPolicy
