/*
 * Maps each agent status to its text key, symbol and colour. The key and the symbol come from the
 * status's position in the enum, so reordering or inserting a status means changing the key list
 * and the symbol table too.
 */
#include "DODivadAI/PelyxAgentStatus.h"

PelyxL10n::Key labelKey(PelyxAgentStatus status) {
    // The five status keys follow each other in the kit's key list, in the statuses' order.
    return static_cast<PelyxL10n::Key>(static_cast<int>(PelyxL10n::Key::statusPending) + static_cast<int>(status));
}

std::string label(PelyxAgentStatus status) { return PelyxL10n::string(labelKey(status)); }

std::string_view symbolName(PelyxAgentStatus status) {
    static constexpr std::array<std::string_view, 5> symbols{
        "circle.dotted", "arrow.triangle.2.circlepath", "checkmark.circle.fill", "xmark.octagon.fill", "minus.circle"};
    return symbols[static_cast<std::size_t>(status)];
}

PelyxColorToken colorToken(PelyxAgentStatus status) {
    switch (status) {
        case PelyxAgentStatus::running: return PelyxColorToken::primary;
        case PelyxAgentStatus::succeeded: return PelyxColorToken::success;
        case PelyxAgentStatus::failed: return PelyxColorToken::destructive;
        // With no default label here, a compiler can warn when a new status is not handled.
        case PelyxAgentStatus::pending:
        case PelyxAgentStatus::cancelled: break;
    }
    return PelyxColorToken::textSecondary;
}
