#pragma once

#include <QtGlobal>
#include <optional>

class QKeyEvent;

namespace host {

// Tells a held key's repeats from new presses. X repeats a held key as a release and a press
// stamped with the same time; Qt marks such a press as a repeat only when the press already
// waits in the queue as the release is read, which a busy machine often misses, so a held
// Return would act again and again. No person releases and presses a key within the same
// millisecond: a press that follows its own key's release at the same time is a repeat.
// Synthesised events (no scan code) are taken as Qt marks them. Main thread; one per window.
class KeyRepeatDetector {
public:
    // Whether `event`, a key press or release in arrival order, is a press repeating a held key.
    bool isRepeat(const QKeyEvent& event);

private:
    struct Release {
        quint32 scanCode;
        quint64 timestamp;
    };
    std::optional<Release> lastRelease_;
};

}  // namespace host
