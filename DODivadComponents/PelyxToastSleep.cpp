/*
 * Each factory pairs a duration with an outcome; on resuming, the outcome decides whether the
 * inner wait's own result is passed on or replaced by a fixed one.
 */
#include "DODivadComponents/PelyxToastSleep.h"

PelyxToastSleep PelyxToastSleep::waiting(fnd::Duration duration) {
    return PelyxToastSleep(duration, Outcome::asWaited);
}

PelyxToastSleep PelyxToastSleep::ignoringCancellation(fnd::Duration duration) {
    return PelyxToastSleep(duration, Outcome::succeeds);
}

PelyxToastSleep PelyxToastSleep::failing() { return PelyxToastSleep(fnd::Duration::zero(), Outcome::fails); }

bool PelyxToastSleep::await_resume() const {
    switch (outcome_) {
        case Outcome::asWaited: return wait_.await_resume();
        case Outcome::succeeds: return true;
        case Outcome::fails: return false;
    }
    return false;
}
