/*
 * Gives one sleep awaiter three endings: each factory fixes an outcome beside the duration, and
 * the resume step turns that outcome into nothing or an error.
 */
#include "DODivadForms/PelyxDebounceSleep.h"

PelyxDebounceSleep PelyxDebounceSleep::waiting(fnd::Duration duration) {
    return PelyxDebounceSleep(duration, Outcome::asWaited);
}

PelyxDebounceSleep PelyxDebounceSleep::ignoringCancellation(fnd::Duration duration) {
    return PelyxDebounceSleep(duration, Outcome::succeeds);
}

PelyxDebounceSleep PelyxDebounceSleep::failing(PelyxSearchError error) {
    return PelyxDebounceSleep(fnd::Duration::zero(), Outcome::fails, std::move(error));
}

std::optional<PelyxSearchError> PelyxDebounceSleep::await_resume() const {
    switch (outcome_) {
        case Outcome::asWaited:
            if (wait_.await_resume()) return std::nullopt;
            return PelyxSearchError::cancellation();
        // The wait's own result is not asked for here, so a cancelled wait also reads as a normal
        // end.
        case Outcome::succeeds: return std::nullopt;
        case Outcome::fails: break;
    }
    return error_;
}
