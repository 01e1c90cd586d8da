/*
 * Maps each kind of availability to its text key and symbol, and hashes the kind together with the
 * reason.
 */
#include "DODivadAI/PelyxModelAvailability.h"

#include "DODivadCore/PelyxHashing.h"

PelyxL10n::Key PelyxModelAvailability::labelKey() const {
    switch (kind_) {
        case Kind::local: return PelyxL10n::Key::modelLocal;
        case Kind::remote: return PelyxL10n::Key::modelRemote;
        // Leaves the switch for the shared return below, so a value outside the enumerators also
        // ends as unavailable.
        case Kind::unavailable: break;
    }
    return PelyxL10n::Key::modelUnavailable;
}

std::string_view PelyxModelAvailability::symbolName() const {
    switch (kind_) {
        case Kind::local: return "internaldrive";
        case Kind::remote: return "cloud";
        case Kind::unavailable: break;
    }
    return "exclamationmark.triangle";
}

std::size_t std::hash<PelyxModelAvailability>::operator()(const PelyxModelAvailability& availability) const noexcept {
    std::size_t seed = 0;
    pelyxHashCombine(seed, static_cast<int>(availability.kind()));
    // Local and remote values hold an empty reason, so equal values still hash alike.
    pelyxHashCombine(seed, availability.reason());
    return seed;
}
