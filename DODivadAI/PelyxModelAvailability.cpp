#include "DODivadAI/PelyxModelAvailability.h"

PelyxL10n::Key PelyxModelAvailability::labelKey() const {
    switch (kind_) {
        case Kind::local: return PelyxL10n::Key::modelLocal;
        case Kind::remote: return PelyxL10n::Key::modelRemote;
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
