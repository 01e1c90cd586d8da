/*
 * Remembers the last release's scan code and time, and compares the next press with them.
 */
#include "Platform/Host/internal/KeyRepeatDetector.h"

#include <QKeyEvent>

namespace host {

bool KeyRepeatDetector::isRepeat(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyRelease) {
        if (event.nativeScanCode() != 0)
            lastRelease_ = Release{event.nativeScanCode(), event.timestamp()};
        else
            lastRelease_.reset();
        return false;
    }
    const bool followsItsOwnRelease = lastRelease_ && event.nativeScanCode() == lastRelease_->scanCode &&
                                      event.timestamp() == lastRelease_->timestamp;
    // A release is compared with one press only, so an unrelated press in between also clears it.
    lastRelease_.reset();
    return event.isAutoRepeat() || followsItsOwnRelease;
}

}  // namespace host
