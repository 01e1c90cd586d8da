#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxRawEnum.h"

// Who wrote a message of a conversation. Raw values "user", "assistant", "system", "tool"
// (exact, case-sensitive).
enum class PelyxChatRole {
    user,
    assistant,
    system,
    tool,
};

template <>
struct PelyxRawEnumTraits<PelyxChatRole> {
    static constexpr std::array<std::string_view, 4> rawValues{"user", "assistant", "system", "tool"};
};

// The role's kit text key ("pelyx.role.user"...).
PelyxL10n::Key labelKey(PelyxChatRole role);
// The role's caption in the user's language (the key itself when the table lacks it).
std::string label(PelyxChatRole role);
// Whether the role's messages sit at the trailing edge of a conversation: the user's own.
constexpr bool isTrailing(PelyxChatRole role) { return role == PelyxChatRole::user; }
