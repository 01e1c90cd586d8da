#include "DODivadAI/PelyxChatRole.h"

PelyxL10n::Key labelKey(PelyxChatRole role) {
    // The four role keys follow each other in the kit's key list, in the roles' order.
    return static_cast<PelyxL10n::Key>(static_cast<int>(PelyxL10n::Key::roleUser) + static_cast<int>(role));
}

std::string label(PelyxChatRole role) { return PelyxL10n::string(labelKey(role)); }
